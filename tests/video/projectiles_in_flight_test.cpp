/*
 * WatchedVideo forwards every call to a real SdlVideo. Along the way it remembers the file behind
 * each texture id it loads, and it records the file of every sprite drawn. The test starts a Game
 * with fakes for audio, input, clock and dialogs, working in the data folder. It fires every
 * projectile kind plus a later special shot, then steps frames. It checks that kinds 0 to 21 each
 * have a shot and that each of the 22 projectile pictures was drawn. Finally it saves a screenshot
 * and checks that the file is not empty.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "every_shot.h"
#include "fakes.h"
#include "media/sdl/sdl_video.h"
#include "world/game.h"

namespace {

// Draws on the real renderer and notes which picture file every draw showed.
class WatchedVideo : public Video {
 public:
  explicit WatchedVideo(SdlVideo& inner) : inner_(inner) {}
  LoadedTexture loadTexture(const std::string& file) override {
    const LoadedTexture texture = inner_.loadTexture(file);
    // Keyed by id so that draw can map a SpriteDraw back to its file name.
    files_[texture.id] = file;
    return texture;
  }
  void releaseTexture(TextureId texture) override { inner_.releaseTexture(texture); }
  void beginFrame() override { inner_.beginFrame(); }
  void draw(const SpriteDraw& sprite) override {
    // An id this wrapper never loaded maps to an empty name.
    drawn.insert(files_[sprite.texture]);
    inner_.draw(sprite);
  }
  void present() override { inner_.present(); }
  bool saveScreenshot(const std::string& file) override { return inner_.saveScreenshot(file); }

  std::set<std::string> drawn;

 private:
  SdlVideo& inner_;
  std::map<TextureId, std::string> files_;
};

// Every projectile kind in flight over the title map, drawn by the real renderer and saved
// as a picture.
TEST(ProjectilesInFlight, EveryKindIsDrawnWithItsPicture) {
  SdlVideo sdl;
  ASSERT_TRUE(sdl.openWindow({.headless = true}));
  ASSERT_TRUE(sdl.openRenderer());
  WatchedVideo video(sdl);
  RecordingAudio audio;
  TestInput input;
  VirtualClock clock;
  LoggedDialogs dialogs;
  const std::filesystem::path here = std::filesystem::current_path();
  // Game loads its pictures by names relative to the working folder, so that folder is switched to
  // the data folder and restored afterwards.
  std::filesystem::current_path(ZELVO_DATA_DIR);
  Game game(Platform{video, audio, input, clock, dialogs});
  ASSERT_TRUE(game.startUp());
  game.frameStep();

  BCtl& shots = game.bctl;
  fireEveryKind(shots);
  for (int frame = 0; frame < 4; ++frame) game.frameStep();
  // The special shot goes out after the first volley has flown for four frames, and then ten more
  // frames run.
  shots.fireSpecial(5, 0, 0);
  for (int frame = 0; frame < 10; ++frame) game.frameStep();

  // Every one of the 22 kinds, 0 through 21, must still have at least one shot.
  for (int kind = 0; kind <= 21; ++kind) EXPECT_GE(shots.count(kind), 1) << "kind " << kind;
  for (const char* picture :
       {"tama1.png",   "tama12.png", "hatu2.png", "tyun2.png", "d1.png",    "cut.png",
        "cutback.png", "fruth.png",  "neko5.png", "tama4.png", "tama5.png", "tama6.png",
        "oil7.png",    "oil8.png",   "tama7.png", "tama8.png", "tama9.png", "tama11.png",
        "tama3.png",   "tama13.png", "tama2.png", "tama14.png"}) {
    // drawn is a set, so a count of 1 means the picture was drawn at least once.
    EXPECT_EQ(video.drawn.count(picture), 1u) << picture;
  }
  std::filesystem::current_path(here);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelvo_projectiles_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(video.saveScreenshot((folder / "projectiles_in_flight.png").string()));
  EXPECT_GT(std::filesystem::file_size(folder / "projectiles_in_flight.png"), 0u);
  std::filesystem::remove_all(folder);
  game.shutdown();
}

}  // namespace
