/*
 * Checks how the machine dies: with hp at 0, by falling below the map, and with hp pushed below
 * zero. Death from the title (scene 0) leads to scene 9 and death in the arena scene 8 leads to
 * scene 4, each after the wreck has drifted for 120 frames.
 */
#include <gtest/gtest.h>

#include "player_world.h"

namespace {

constexpr double kStandingY = 14 * 32 - 32;

TEST(PlayerDeath, TheWreckDriftsUpForAHundredAndTwentyFramesThenTheSceneEnds) {
  struct Case {
    int scene;
    const char* mapFile;
    std::string map;
    int sceneAfter;
  };
  for (const Case& c :
       {Case{0, "s1.txt", titleWithPen(), 9}, Case{8, "Boss4.txt", blockWithFloor(14), 4}}) {
    PlayerWorld world(c.scene, {{c.mapFile, c.map}});
    Player& player = world.player();
    const GCtl& gctl = world.game().gctl;
    std::vector<std::string>& sounds = world.test.audio.events;
    const size_t soundsBefore = sounds.size();
    // Dying starts before landing, and reset left y at 0, so the wreck rises 2 pixels a frame from
    // the top.
    player.hp = 0;  // as the time limit does
    for (int frame = 1; frame <= 121; ++frame) {
      world.frames(1);
      // Frames 1–10 show deth1. After that the picture switches every 11 frames, deth3 first:
      // frames 11–21 show deth3, frames 22–32 show deth2, and so on.
      const char* picture = frame <= 10                    ? "meca_deth1.png"
                            : ((frame - 11) / 11) % 2 == 0 ? "meca_deth3.png"
                                                           : "meca_deth2.png";
      ASSERT_EQ(world.pictureFile(), picture) << frame;
      ASSERT_EQ(player.y, -2 * frame) << "drifting up from the top of the map";
      // The eye catch starts on the frame after the 120 drifting frames, and not before.
      ASSERT_EQ(gctl.eyeCatchActive(), frame == 121) << frame;
    }
    EXPECT_EQ(player.moveMode, MODE_DYING);
    ASSERT_GT(sounds.size(), soundsBefore);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), sounds[soundsBefore]), 1)
        << "one sound, at the start of dying";

    // The weapon can still be switched.
    world.keys({SLOT_B4});
    world.frames(1);
    EXPECT_FALSE(player.meleeSelected);
    world.keys({});
    // Waits at most 60 frames for the scene to change.
    for (int frame = 0; frame < 60 && gctl.scene == c.scene; ++frame) world.frames(1);
    EXPECT_EQ(gctl.scene, c.sceneAfter) << "died in scene " << c.scene;
  }
}

TEST(PlayerDeath, FallingBelowTheMapKillsEvenAtFullHitPoints) {
  // The floor row −1 leaves the map with no floor at all.
  PlayerWorld world(0, {{"s1.txt", blockWithFloor(-1)}});
  Player& player = world.player();
  // 15 rows × 32 = 480 is the map's bottom; hp stays full until the machine passes it.
  while (player.y <= 15 * 32) {
    ASSERT_EQ(player.hp, 5);
    world.frames(1);
  }
  EXPECT_EQ(player.hp, 0);
  world.frames(1);
  EXPECT_EQ(player.moveMode, MODE_DYING);
}

TEST(PlayerDeath, HitPointsBelowZeroShowAsZeroAndTheMachineDiesNextFrame) {
  PlayerWorld world;
  world.land();
  Player& player = world.player();
  player.hp = -1;  // a hit of 2 at 1 point
  // animate clamps hp to 0, and the gauge drawn between bigen and present shows it empty.
  player.animate();
  ASSERT_TRUE(world.game().dx2d.bigen());
  player.draw();
  world.game().dx2d.present();
  EXPECT_EQ(player.hp, 0);
  const auto gauge = world.test.video.drawsOf("milk0.png");
  ASSERT_EQ(gauge.size(), 2u) << "the hit points and the empty charge";
  EXPECT_EQ(gauge[0].x, 0);
  world.frames(1);
  EXPECT_EQ(player.moveMode, MODE_DYING);
  // The next frame starts dying, and the wreck has already risen 2 pixels from where it stood.
  EXPECT_EQ(player.y, kStandingY - 2);
}

}  // namespace
