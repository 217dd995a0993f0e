/*
 * Tests DeferredVideo, a Video that holds draws and passes nothing to the real screen until a
 * screenshot is asked for. LogVideo records what reaches it as a string, so the first tests can
 * check which draws and releases pass through and in what order. A draw wipes the held draws
 * before it only when it paints the whole screen opaque: full-screen scale, an opaque picture used
 * whole, an untinted colour and no turn. The parameterised test runs the real game twice in step,
 * drawing every frame and deferred, and compares their screenshots byte for byte.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fakes.h"
#include "media/deferred_video.h"
#include "media/dx2d.h"
#include "media/sdl/sdl_video.h"
#include "test_folder.h"
#include "world/frame.h"

namespace fs = std::filesystem;

namespace {

// One game drawn on the software renderer, either every frame or only for its screenshots.
struct DrawnGame {
  explicit DrawnGame(bool deferred) {
    EXPECT_TRUE(screen.openWindow({.headless = true}));
    EXPECT_TRUE(screen.openRenderer());
    // The deferred game draws into lazy, which wraps screen, so both games end on the same kind of
    // headless SdlVideo.
    Video& video = deferred ? static_cast<Video&>(lazy) : screen;
    dialogs.echo = false;
    game = std::make_unique<Game>(Platform{video, audio, input, clock, dialogs});
  }
  void frame() { runFrame(*game, clock); }

  SdlVideo screen;
  DeferredVideo lazy{screen};
  RecordingAudio audio;
  TestInput input;
  VirtualClock clock;
  LoggedDialogs dialogs;
  // Declared last, the game is destroyed before the devices it was handed; lazy follows screen
  // because it wraps it.
  std::unique_ptr<Game> game;
};

// A screen that writes down what reaches it.
class LogVideo : public Video {
 public:
  // "cover" is an opaque 1024 x 512 picture, "glass" the same with some transparency, any other
  // file an opaque 64 x 64 one.
  LoadedTexture loadTexture(const std::string& file) override {
    // Ids count up from 1, so in the tests the first loaded texture is 1 and the second 2.
    const TextureId id = next_++;
    if (file == "cover") return {id, 1024, 512, true};
    if (file == "glass") return {id, 1024, 512, false};
    return {id, 64, 64, true};
  }
  void releaseTexture(TextureId texture) override {
    log += "release " + std::to_string(texture) + ";";
  }
  void beginFrame() override {}
  void draw(const SpriteDraw& sprite) override {
    log += "draw " + std::to_string(sprite.texture) + ";";
  }
  void present() override {}
  bool saveScreenshot(const std::string&) override {
    log += "shot;";
    return true;
  }
  std::string log;

 private:
  TextureId next_ = 1;
};

TEST(DeferredVideo, HandsOnlyTheDrawsSinceTheLastWholeCoverToTheScreen) {
  const SpriteDraw fullScreen = {.scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY};
  struct Case {
    const char* name;
    const char* picture;
    SpriteDraw draw;
    bool covers;
  };
  const Case cases[] = {
      {"full-screen opaque", "cover", fullScreen, true},
      {"mirrored",
       "cover",
       {.scaleX = -kFullScreenScaleX, .scaleY = kFullScreenScaleY, .x = 640},
       true},
      {"transparent picture", "glass", fullScreen, false},
      {"translucent colour",
       "cover",
       {.scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY, .colour = 0xFEFFFFFF},
       false},
      {"turned",
       "cover",
       {.scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY, .rotation = 0.01f},
       false},
      {"a pixel short",
       "cover",
       {.scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY, .x = 1},
       false},
      {"part of the picture",
       "cover",
       {.source = SourceRect{0, 0, 512, 512},
        .scaleX = kFullScreenScaleX,
        .scaleY = kFullScreenScaleY},
       false},
  };
  for (const Case& c : cases) {
    LogVideo screen;
    DeferredVideo video(screen);
    const TextureId sprite = video.loadTexture("sprite").id;
    SpriteDraw big = c.draw;
    big.texture = video.loadTexture(c.picture).id;
    video.draw({.texture = sprite});
    video.draw(big);
    video.draw({.texture = sprite, .x = 5});
    EXPECT_EQ(screen.log, "") << c.name;
    video.saveScreenshot("x.png");
    // Texture 1 is the sprite and 2 the big picture: a covering draw drops the sprite drawn before
    // it, and the draw after it is kept either way.
    const std::string after = "draw 2;draw 1;shot;";
    EXPECT_EQ(screen.log, c.covers ? after : "draw 1;" + after) << c.name;
  }
}

TEST(DeferredVideo, DrawsAPictureBeforeItIsReleased) {
  LogVideo screen;
  DeferredVideo video(screen);
  const TextureId kept = video.loadTexture("a").id;
  const TextureId unused = video.loadTexture("b").id;
  video.draw({.texture = kept});
  video.releaseTexture(unused);
  // Releasing a picture with no held draw passes straight through.
  EXPECT_EQ(screen.log, "release 2;");
  video.releaseTexture(kept);
  video.draw({.texture = kept});
  video.saveScreenshot("x.png");
  // Releasing a held picture waits until its draw is flushed, and the draw after its release never
  // reaches the screen.
  EXPECT_EQ(screen.log, "release 2;draw 1;release 1;shot;");
}

std::string pixelsOf(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  // An empty result marks a failed load; the bytes include any row padding of the pitch.
  if (!loaded) return "";
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::string pixels(static_cast<const char*>(shot->pixels), shot->pitch * shot->h);
  SDL_FreeSurface(shot);
  return pixels;
}

class DeferredScreenshots : public ::testing::TestWithParam<int> {};

// In every scene, with and without the F1 boxes, before, in the middle of and after an
// eye-catch: the screenshot of a game drawn only when asked equals that of a game drawn
// every frame, pixel for pixel.
TEST_P(DeferredScreenshots, MatchDrawingEveryFrame) {
  constexpr int kBoxesOn = 5;
  constexpr int kBoxesOff = 11;
  constexpr int kEyeCatchStart = 12;
  // Closing, closed at the switch and the frame after it, opening, over.
  const int shotFrames[] = {4, 10, 12 + 12, 12 + 25, 12 + 26, 12 + 37, 12 + 52};
  const int scene = GetParam();
  const fs::path dir = freshFolder("deferred_screenshots_" + std::to_string(scene));
  const std::string previousDir = fs::current_path().string();
  // The game loads its files by paths relative to the data folder; the old directory is restored
  // once the block's games are gone.
  fs::current_path(ZELVO_DATA_DIR);

  {
    DrawnGame full(false);
    DrawnGame deferred(true);
    for (DrawnGame* drawn : {&full, &deferred}) {
      drawn->game->gctl.nextScene = scene;
      ASSERT_TRUE(drawn->game->startUp()) << scene;
    }
    for (int frame = 1; frame <= shotFrames[std::size(shotFrames) - 1]; ++frame) {
      for (DrawnGame* drawn : {&full, &deferred}) {
        if (frame == kBoxesOn || frame == kBoxesOff) {
          drawn->game->showHitBoxes = !drawn->game->showHitBoxes;
        }
        if (frame == kEyeCatchStart) {
          // The title switches to stage 1 and every other scene to the title, so each switch
          // changes scene.
          drawn->game->gctl.requestScene(scene == SCENE_TITLE ? SCENE_STAGE1 : SCENE_TITLE);
        }
        drawn->frame();
      }
      if (std::find(std::begin(shotFrames), std::end(shotFrames), frame) == std::end(shotFrames)) {
        continue;
      }
      const std::string fullShot = (dir / "full.png").string();
      const std::string deferredShot = (dir / "deferred.png").string();
      ASSERT_TRUE(full.screen.saveScreenshot(fullShot));
      ASSERT_TRUE(deferred.lazy.saveScreenshot(deferredShot));
      const std::string expected = pixelsOf(fullShot);
      ASSERT_FALSE(expected.empty());
      EXPECT_TRUE(pixelsOf(deferredShot) == expected) << "scene " << scene << " frame " << frame;
    }
    // Confirms the switch asked at frame 12 took effect or is still under way.
    EXPECT_TRUE(full.game->gctl.eyeCatch.active || full.game->gctl.scene != scene) << scene;
    for (DrawnGame* drawn : {&full, &deferred}) drawn->game->shutdown();
  }
  fs::current_path(previousDir);
  fs::remove_all(dir);
}
INSTANTIATE_TEST_SUITE_P(EveryScene, DeferredScreenshots, ::testing::Range(0, 10));

// Kept draws stay few: each frame that paints the whole screen drops the ones before it.
TEST(DeferredVideo, KeepsOnlyTheDrawsSinceTheScreenWasWhollyPaintedInPlay) {
  const std::string previousDir = fs::current_path().string();
  fs::current_path(ZELVO_DATA_DIR);
  DrawnGame drawn(true);
  drawn.game->gctl.nextScene = SCENE_STAGE1;
  ASSERT_TRUE(drawn.game->startUp());
  size_t most = 0;
  for (int frame = 0; frame < 120; ++frame) {
    drawn.frame();
    most = std::max(most, drawn.lazy.pendingDraws());
  }
  EXPECT_GT(most, 0u);
  // Of 120 frames of stage 1, the most held draws at once stay above none and below 400.
  EXPECT_LT(most, 400u);
  drawn.game->shutdown();
  fs::current_path(previousDir);
}

}  // namespace
