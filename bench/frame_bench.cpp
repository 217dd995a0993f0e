#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "world/game.h"
#include "world/logic_game.h"

namespace {

// One whole frame (update and draw) of a scene, with its enemies and their bullets at work.
// The scene is entered afresh every ten seconds of play, before the idle player is worn down.
void BM_FrameStep(benchmark::State& state) {
  constexpr int kFramesPerVisit = 600;
  BlankVideo video;
  SilentAudio audio;
  HeldKeys keys;
  VirtualClock clock;
  LoggedDialogs dialogs;
  dialogs.echo = false;
  std::filesystem::current_path(ZELVO_DATA_DIR);
  auto game = std::make_unique<Game>(Platform{video, audio, keys, clock, dialogs});
  game->gctl.nextScene = static_cast<int>(state.range(0));
  if (!game->startUp()) {
    state.SkipWithError("the game did not start");
    return;
  }
  const int scene = static_cast<int>(state.range(0));
  int frames = 0;
  double enemies = 0;
  double projectiles = 0;
  for (auto _ : state) {
    if (++frames % kFramesPerVisit == 0) {
      state.PauseTiming();
      game->gctl.nextScene = scene;
      game->gctl.changeScene();
      state.ResumeTiming();
    }
    game->frameStep();
    enemies += game->ectl.totalEnemies();
    projectiles += game->bctl.totalProjectiles();
  }
  state.counters["enemies"] = enemies / frames;
  state.counters["projectiles"] = projectiles / frames;
}
BENCHMARK(BM_FrameStep)->Arg(1)->Arg(3)->Arg(7)->Arg(8);

}  // namespace
