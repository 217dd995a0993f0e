/*
 * Starts a TestGame built from fakes and checks how startup ends. A failure case hides one picture
 * or breaks the audio device. It then expects the failing step's name among the last dialog
 * messages, a stopped game, and every picture but Hit.png released. The other tests cover a good
 * start, shutdown stopping all frames, and frameStep copying the per-frame values before its
 * update.
 */
#include <gtest/gtest.h>

#include "fakes.h"

namespace {

struct StartupCase {
  // nullptr hides no picture, so some other failure, here the broken audio device, has to stop the
  // start.
  const char* missingPicture;  // nullptr: none
  bool audioDeviceWorks;
  std::vector<std::string> lastMessages;
};

// Each failing step names itself, then everything is released again.
TEST(Startup, EachFailingStepReportsItsNameAndShutsDown) {
  const StartupCase cases[] = {
      {"Hit.png", true, {"DX2D"}},
      {"meca_s.png", true, {"Player"}},
      {"tama1.png", true, {"BCtl"}},
      {"tavori1.png", true, {"ECtl"}},
      {nullptr, false, {"SCtl"}},
      {"time.png", true, {"GCtl"}},
      {"change1.png", true, {"ECC.initEyeChath()", "GCtl"}},
      {"title.png", true, {"Ma0.intiClass", "Stage Change", "GCtl"}},
  };
  for (const StartupCase& c : cases) {
    TestGame t;
    if (c.missingPicture) t.video.missing.push_back(c.missingPicture);
    t.audio.deviceWorks = c.audioDeviceWorks;
    // The audio case has no picture name, so its failure is labelled audio.
    EXPECT_FALSE(t.start()) << (c.missingPicture ? c.missingPicture : "audio");
    const auto& shown = t.dialogs.messages;
    ASSERT_GE(shown.size(), c.lastMessages.size());
    // Only the tail is compared: for title.png the last three messages must be exactly those
    // three, whatever was shown before them.
    EXPECT_EQ(std::vector<std::string>(shown.end() - c.lastMessages.size(), shown.end()),
              c.lastMessages);
    EXPECT_FALSE(t.game->gameRunning);
    // Shutdown released every picture but the renderer's own marker.
    for (const auto& [id, file] : t.video.live) EXPECT_EQ(file, "Hit.png");
  }
}

TEST(Startup, SuccessEndsWithTheFinishedBoxAndRunsFrames) {
  TestGame t;
  ASSERT_TRUE(t.start());
  EXPECT_EQ(t.dialogs.messages.back(), "初期化終了");
  EXPECT_TRUE(t.game->gameRunning);
  ASSERT_FALSE(t.audio.timeline.empty());
  EXPECT_EQ(t.audio.timeline.back().what, "music title.mid");
  EXPECT_EQ(t.audio.timeline.back().frame, 0);
  t.frames(3);
  EXPECT_EQ(t.video.presents, 3);
}

TEST(Startup, NoFrameRunsAfterShutdown) {
  TestGame t;
  ASSERT_TRUE(t.start());
  t.game->shutdown();
  t.frames(2);
  EXPECT_EQ(t.video.presents, 0);
}

// Everything in a frame reads the values of the end of the previous frame.
TEST(FrameStep, CopiesThePerFrameValuesBeforeTheUpdate) {
  TestGame t;
  ASSERT_TRUE(t.start());
  t.frames(30);
  Game& game = *t.game;
  for (int i = 0; i < 30; ++i) {
    const MotionRecord before = game.player.copyMotion();
    const int scrollX = game.gctl.scrollX;
    const int scrollY = game.gctl.scrollY;
    // Read just before frameStep, so they are the end-of-previous-frame values that frameStep must
    // copy before its update moves the player and the scroll.
    game.frameStep();
    EXPECT_EQ(game.playerMotion.x, before.x);
    EXPECT_EQ(game.playerMotion.y, before.y);
    EXPECT_EQ(game.scrollX, scrollX);
    EXPECT_EQ(game.scrollY, scrollY);
    EXPECT_EQ(game.mapTilesWide, game.gctl.mapWidthTiles());
    EXPECT_EQ(game.mapTilesHigh, game.gctl.mapHeightTiles());
  }
}

}  // namespace
