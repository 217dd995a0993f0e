#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "media/deferred_video.h"
#include "media/sdl/sdl_audio.h"
#include "media/sdl/sdl_video.h"
#include "media/unheard_music.h"
#include "world/frame.h"
#include "world/game.h"
#include "world/logic_game.h"

namespace {

// How the music is handled: looked at but not synthesised, as `zelvo --headless` does;
// synthesised, as in a window; or left out.
enum class Music { Unheard, Played, None };

// The game as `zelvo --headless` runs it: the software renderer on an off-screen surface,
// the mixer on the dummy audio driver, the virtual clock.
struct HeadlessGame {
  explicit HeadlessGame(bool drawEveryFrame, Music music = Music::Unheard) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_TIMER);
    IMG_Init(IMG_INIT_PNG);
    std::filesystem::current_path(ZELVO_DATA_DIR);
    screen.openWindow({.headless = true});
    screen.openRenderer();
    dialogs.echo = false;
    Video& video = drawEveryFrame ? static_cast<Video&>(screen) : deferred;
    Audio& speakers = music == Music::Unheard  ? static_cast<Audio&>(unheard)
                      : music == Music::Played ? static_cast<Audio&>(audio)
                                               : silence;
    game = std::make_unique<Game>(Platform{video, speakers, keys, clock, dialogs});
  }
  ~HeadlessGame() {
    game->shutdown();
    game.reset();
  }
  bool start(int scene) {
    game->gctl.nextScene = scene;
    return game->startUp();
  }
  void frame() { runFrame(*game, clock); }

  SdlVideo screen;
  DeferredVideo deferred{screen};
  SdlAudio audio;
  UnheardMusic unheard{audio};
  SilentAudio silence;
  HeldKeys keys;
  VirtualClock clock;
  LoggedDialogs dialogs;
  std::unique_ptr<Game> game;
};

// Frames of stage 3 run headless: arg 0 draws only for screenshots and takes none, arg 1
// takes a screenshot (a PNG file) every frame, arg 2 draws every frame as the game used to.
void BM_HeadlessFrame(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  HeadlessGame headless(mode == 2);
  if (!headless.start(SCENE_STAGE3)) {
    state.SkipWithError("the game did not start");
    return;
  }
  const std::string shot = (std::filesystem::temp_directory_path() / "zelvo_bench.png").string();
  int frames = 0;
  for (auto _ : state) {
    if (++frames % 600 == 0) {  // back to the start before the idle player is worn down
      state.PauseTiming();
      headless.game->gctl.nextScene = SCENE_STAGE3;
      headless.game->gctl.changeScene();
      state.ResumeTiming();
    }
    headless.frame();
    if (mode == 1) headless.deferred.saveScreenshot(shot);
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  std::filesystem::remove(shot);
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Frames drawn every time, one scene a run: what drawing costs where, in the software
// renderer a window without a GPU uses (the frame's logic is a few microseconds of it).
void BM_DrawnFrame(benchmark::State& state) {
  const int scene = static_cast<int>(state.range(0));
  HeadlessGame headless(true, Music::None);
  if (!headless.start(scene)) {
    state.SkipWithError("the game did not start");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    if (++frames % 600 == 0) {
      state.PauseTiming();
      headless.game->gctl.nextScene = scene;
      headless.game->gctl.changeScene();
      state.ResumeTiming();
    }
    headless.frame();
  }
}
BENCHMARK(BM_DrawnFrame)->ArgName("scene")->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// Start-up to the first frame of the title, as `zelvo --headless --frames 1` does it
// (less loading the program itself), and shutdown.
void BM_HeadlessStartUp(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessGame headless(false);
    if (!headless.start(SCENE_TITLE)) {
      state.SkipWithError("the game did not start");
      return;
    }
    headless.frame();
  }
}
BENCHMARK(BM_HeadlessStartUp)->Unit(benchmark::kMillisecond);

// One scene change along the course, under the eye-catch: the old scene's pictures and
// music go, the new scene's map, enemies and music come, and the first frame is drawn
// (pictures become textures when first drawn). Arg 1 synthesises the music, as a window
// does; arg 0 leaves it out.
void BM_SceneChange(benchmark::State& state) {
  const int course[] = {SCENE_STAGE1, SCENE_ARENA1, SCENE_STAGE2, SCENE_ARENA2, SCENE_STAGE3,
                        SCENE_ARENA3, SCENE_ARENA4, SCENE_ENDING, SCENE_TITLE};
  HeadlessGame headless(true, state.range(0) == 1 ? Music::Played : Music::None);
  if (!headless.start(SCENE_TITLE)) {
    state.SkipWithError("the game did not start");
    return;
  }
  size_t next = 0;
  for (auto _ : state) {
    headless.game->gctl.nextScene = course[next];
    headless.game->gctl.changeScene();
    headless.frame();
    next = (next + 1) % std::size(course);
  }
}
BENCHMARK(BM_SceneChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
