/*
 * Tests the machine's reset at the start of a scene, and its walking, jumping and dashing on the
 * default flat floor. Each case builds a fresh world and lands the machine before pressing keys,
 * then watches x or y frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player_world.h"

namespace {

// Floor row 14 of 32-pixel cells: its top is at 448, and a standing machine's top is at 416.
constexpr double kFloorTop = 14 * 32;
constexpr double kStandingY = kFloorTop - 32;
constexpr double kStartX = 160;

TEST(PlayerReset, StartsEverySceneFallingFromTheTopAndKeepsTheChargeOnlyIntoArenas) {
  PlayerWorld world;
  Player& player = world.player();
  player.meleeSelected = false;
  struct Case {
    int scene;
    int chargeAfter;
  };
  // Scenes 0, 1 and 3 clear the charge; scenes 5 and 8 keep the 9 set before reset.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 0}, Case{5, 9}, Case{8, 9}}) {
    world.game().charge = 9;
    // Odd values set before each reset show that reset overwrites them.
    player.hp = -3;
    player.x = 400;
    player.attackMode = ATTACK_SWING;
    player.reset(c.scene);
    EXPECT_EQ(world.game().charge, c.chargeAfter) << "scene " << c.scene;
    EXPECT_EQ(player.moveMode, MODE_FALLING);
    EXPECT_EQ(player.hp, 5);
    EXPECT_EQ(player.attackMode, ATTACK_NONE);
    EXPECT_EQ(player.x, kStartX);
    EXPECT_EQ(player.y, 0);
    EXPECT_FALSE(player.meleeSelected) << "the weapon survives scene changes";
  }
  world.land();
  EXPECT_EQ(player.y, kStandingY);
}

// The key slots held in each frame, and where the machine stands a few frames after.
struct WalkCase {
  const char* what;
  std::vector<int> down;
  int heldFrames;
  double finalX;
};

TEST(PlayerMovement, WalksOnlyOnHeldFramesAndLeftWins) {
  const WalkCase cases[] = {
      // The press frame and the release frame keep the old speed: a tap goes nowhere.
      {"one-frame press", {SLOT_RIGHT}, 1, kStartX},
      // Eight held frames move, and the release frame still carries the speed.
      {"right held", {SLOT_RIGHT}, 10, kStartX + 20},
      {"left held", {SLOT_LEFT}, 10, kStartX - 20},
      {"both held", {SLOT_LEFT, SLOT_RIGHT}, 10, kStartX - 20},
  };
  for (const WalkCase& c : cases) {
    PlayerWorld world;
    world.land();
    // The world is fresh, so setting held directly is the same as calling keys(c.down).
    for (int slot : c.down) world.test.input.held[slot] = true;
    world.frames(c.heldFrames);
    world.keys({});
    world.frames(5);
    EXPECT_DOUBLE_EQ(world.player().x, c.finalX) << c.what;
  }
}

TEST(PlayerMovement, JumpRisesUntilTheButtonIsLetGoOrTheSpeedTurns) {
  struct Case {
    int buttonFrames;  // the press and the held frames; the next control step sees the release
    int risingFrames;
    double height;
  };
  // Each rising frame climbs 0.98 pixels less than the one before. Letting go after 3 frames gives
  // 15.02 + 14.04 + 13.06. Holding on rises 16 frames, 16 × 15.02 − 0.98 × 120 = 122.72; a
  // seventeenth step would be −0.66, so the speed has turned.
  for (const Case c : {Case{3, 3, 15.02 + 14.04 + 13.06}, Case{40, 16, 122.72}}) {
    PlayerWorld world;
    world.land();
    world.keys({SLOT_B1});
    int rising = 0;
    double highest = kStandingY;
    for (int frame = 0; frame < 60; ++frame) {
      if (frame == c.buttonFrames) world.keys({});
      const double before = world.player().y;
      world.frames(1);
      // Only frames in which y got smaller count as rising.
      if (world.player().y < before) ++rising;
      highest = std::min(highest, world.player().y);
    }
    EXPECT_EQ(rising, c.risingFrames) << c.buttonFrames;
    EXPECT_NEAR(kStandingY - highest, c.height, 1e-9) << c.buttonFrames;
    EXPECT_EQ(world.player().y, kStandingY) << "landed again";
  }
}

// How far the machine moved in each of the next frames.
std::vector<double> stepsX(PlayerWorld& world, int frames) {
  std::vector<double> steps;
  for (int i = 0; i < frames; ++i) {
    const double before = world.player().x;
    world.frames(1);
    steps.push_back(world.player().x - before);
  }
  return steps;
}

TEST(PlayerMovement, DashRunsFortyFramesAtFourPixels) {
  PlayerWorld world;
  world.land();
  world.keys({SLOT_B3});
  world.frames(1);
  const std::vector<double> steps = stepsX(world, 60);
  // The dash moves 4 pixels on each of 40 frames, then stops dead and returns to the ground mode.
  EXPECT_EQ(std::vector<double>(steps.begin(), steps.begin() + 40), std::vector<double>(40, 4.0));
  EXPECT_EQ(std::vector<double>(steps.begin() + 40, steps.end()), std::vector<double>(20, 0.0));
  EXPECT_EQ(world.player().moveMode, MODE_GROUND);
}

TEST(PlayerMovement, AJumpFromADashKeepsTheDashSpeedInTheAir) {
  struct Case {
    bool fromDash;
    double airSpeed;
  };
  // The machine walks at 2 pixels a frame; a jump from a dash carries the dash's 4 through the
  // air.
  for (const Case c : {Case{true, 4}, Case{false, 2}}) {
    PlayerWorld world;
    world.land();
    world.keys({SLOT_RIGHT});
    world.frames(3);
    if (c.fromDash) {
      world.keys({SLOT_RIGHT, SLOT_B3});
      world.frames(2);
      world.keys({SLOT_RIGHT, SLOT_B3, SLOT_B1});
    } else {
      world.keys({SLOT_RIGHT, SLOT_B1});
    }
    world.frames(1);
    ASSERT_EQ(world.player().moveMode, MODE_RISING);
    EXPECT_EQ(stepsX(world, 10), std::vector<double>(10, c.airSpeed)) << c.fromDash;
  }
}

TEST(PlayerMovement, DashAndJumpInOneFrameJumpButLeaveWithTheDashSpeed) {
  PlayerWorld world;
  world.land();
  world.keys({SLOT_RIGHT, SLOT_B3, SLOT_B1});
  world.frames(1);
  EXPECT_EQ(world.player().moveMode, MODE_RISING);
  EXPECT_FALSE(world.player().jumpTimer.flag);
  // Only the first airborne step has the dash's 4 pixels; then the walking 2 returns.
  EXPECT_EQ(stepsX(world, 3), (std::vector<double>{4, 2, 2}));
}

}  // namespace
