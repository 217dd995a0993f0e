/*
 * Checks when each aiming kind turns toward the player, using the ShotTest fixture: each test
 * places the player, fires through bctl, advances with updates() and reads the shot array of one
 * kind. Together they fix five timings: aim once after a delay, turn by a bounded amount every
 * step, aim once at launch by mode, re-aim on a fixed step cadence, and re-aim every interval plus
 * two steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shot_fixture.h"

namespace {

constexpr double kCatBallMaxTurn = 0.003490576666666667;

using AimedTest = ShotTest;

TEST_F(AimedTest, DelayedAimTurnsInTheStepAfterItsDelay) {
  placePlayer(100, 400);
  // Delay 0 shows that the turn always waits one step. The shot stays level for exactly delay
  // updates and aims in update delay + 1.
  for (int delay : {0, 10}) {
    bctl.clear();
    bctl.fireDelayedAim(22, 100, 100, 4, 0, delay);
    updates(delay);
    EXPECT_EQ(shots<1>()[0].vy, 0) << delay;
    updates(1);
    const DelayedAimShot& shot = shots<1>()[0];
    EXPECT_GT(shot.vy, 3.9) << delay;
    EXPECT_DOUBLE_EQ(shot.y, 100 + shot.vy) << delay;  // already moved with the new aim
    // With the player moved above the shot, a second aim would make vy negative.
    placePlayer(600, 100);
    updates(1);
    EXPECT_GT(shots<1>()[0].vy, 3.9) << "aims only once";
    // Puts the player back below so that the next delay value starts from the same aim.
    placePlayer(100, 400);
  }
}

TEST_F(AimedTest, TheCatBallTurnsALittleEachStep) {
  placePlayer(100, 300);  // straight below: dx 0 is taken as 0.00001
  bctl.fire(8, 16, 100, 100, 2, 45);
  const double start = 45 * 0.017453277777777776;  // its own degree factor
  updates(2);
  const HomingShot& shot = shots<8>()[0];
  const double first = start + kCatBallMaxTurn;
  const double second = first + kCatBallMaxTurn;
  EXPECT_DOUBLE_EQ(shot.homing.heading, second);
  // The position adds one speed-2 step along each new heading, so in every update the shot turns
  // first and then moves.
  EXPECT_DOUBLE_EQ(shot.x, 100 + std::cos(first) * 2 + std::cos(second) * 2);
  EXPECT_DOUBLE_EQ(shot.y, 100 + std::sin(first) * 2 + std::sin(second) * 2);
}

TEST_F(AimedTest, TheMinionShotStartsTowardThePlayerWhateverItsAngle) {
  placePlayer(140, 130);  // 40 right, 30 down
  // The two shots differ only in the mode argument, 0 or 1.
  bctl.fireWithParams(10, 19, 100, 100, 5, 180, 0, 0, 0, 0);
  bctl.fireWithParams(10, 19, 100, 100, 5, 180, 1, 0, 0, 0);
  for (const MinionHomingShot& shot : shots<10>()) {
    // dx 40 and dy 30 form a 3-4-5 triangle, so speed 5 gives (4, 3) whatever the fired angle of
    // 180.
    EXPECT_DOUBLE_EQ(shot.vx, 4);
    EXPECT_DOUBLE_EQ(shot.vy, 3);
  }
  updates(1);
  EXPECT_DOUBLE_EQ(shots<10>()[0].x, 104);
  EXPECT_DOUBLE_EQ(shots<10>()[0].y, 103);
  EXPECT_EQ(shots<10>()[1].x, 100);  // any other mode stands still
}

TEST_F(AimedTest, TheScatterShotReaimsEveryFourthHomingStepThenFliesOn) {
  bctl.fireTimed(18, 22, 100, 100, 2, 0, 3, 8);
  placePlayer(300, 300);
  updates(4);  // the scatter runs at speed 5 whatever the speed given
  // Four steps of 5 from x 100 reach 120.
  EXPECT_DOUBLE_EQ(shots<18>()[0].x, 120);
  std::vector<int> aims;
  for (int step = 5; step <= 30; ++step) {
    const double vx = shots<18>()[0].vx;
    placePlayer(300 + step * 7, 300 - step * 5);
    updates(1);
    const ScatterHomingShot& shot = shots<18>()[0];
    if (shot.vx != vx) {
      aims.push_back(step);
      EXPECT_NEAR(std::hypot(shot.vx, shot.vy), 2, 1e-9);
    }
  }
  EXPECT_EQ(aims, (std::vector<int>{8, 12}));
}

TEST_F(AimedTest, ThePeriodicShotReaimsEveryIntervalPlusTwoSteps) {
  bctl.fireTimed(19, 22, 100, 100, 0, 0, 75, 5);
  std::vector<int> aims;
  for (int step = 1; step <= 500; ++step) {
    const int before = shots<19>()[0].aimsDone;
    updates(1);
    if (shots<19>()[0].aimsDone != before) aims.push_back(step);
  }
  // 77 is 75 + 2, and each later aim comes 77 steps after the one before. The sixth aim, due at
  // step 462, never comes, so aiming stops after five.
  EXPECT_EQ(aims, (std::vector<int>{77, 154, 231, 308, 385}));
}

}  // namespace
