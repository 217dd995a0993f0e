#include "shot/aiming.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shot_fixture.h"

namespace {

constexpr double kCatBallMaxTurn = 0.003490576666666667;

struct AimingTest : ShotTest {
  // A 16 x 16 shot at (100, 100) with speed 5; its bottom-right corner is (116, 116).
  Projectile shot{game, ShotStart{.kind = 0, .x = 100, .y = 100, .speed = 5}};
};

TEST_F(AimingTest, AimAtPlayerCentreFromTheBottomRightCorner) {
  struct Case {
    double playerX, playerY;
    double heading;
  };
  // The player is 49 x 49, so its centre is 24 pixels in: the halves are whole numbers.
  const Case cases[] = {
      {192, 142, 0.4636476090008061},  // dx 100, dy 50
      {-8, 92, 3.139000000333333},     // dx -100, dy 0 taken as 0.1: just below 3.14
      {92, 142, 1.5687963294615568},   // dx 0 taken as 0.1, dy 50
  };
  for (const Case& c : cases) {
    placePlayer(c.playerX, c.playerY, 49, 49);
    aimAtPlayerCentre(shot, game);
    EXPECT_DOUBLE_EQ(shot.vx, std::cos(c.heading) * 5) << c.playerX;
    EXPECT_DOUBLE_EQ(shot.vy, std::sin(c.heading) * 5) << c.playerX;
  }
}

TEST_F(AimingTest, DirectionToPlayerFromTheTopLeftCorner) {
  struct Case {
    double playerX, playerY;
    double heading;
  };
  const Case cases[] = {
      {140, 130, 0.6435011087932844},  // below: atan2 as it is
      {140, 70, 5.6396848912067155},   // above: atan2 + 6.283186
      {100, 150, 1.5707961267948967},  // straight below: dx 0 taken as 0.00001
      {100, 50, 4.712389873205103},    // straight above
      {50, 100, 1.25},                 // level: the previous heading stays
  };
  for (const Case& c : cases) {
    placePlayer(c.playerX, c.playerY);
    EXPECT_DOUBLE_EQ(directionToPlayer(shot, game, 1.25), c.heading) << c.playerX;
  }
}

TEST_F(AimingTest, HomingTurnsALimitedAmountTheShorterWayAndWrapsAt62) {
  struct Case {
    double heading;
    double playerX, playerY;
    double turned;
  };
  const Case cases[] = {
      {0.5, 140, 130, 0.5034905766666666},     // below the target: up by the maximum
      {2.0, 140, 130, 1.9965094233333334},     // between target and opposite: down
      {0.6445, 140, 130, 0.6435011087932844},  // closer than the maximum: onto the target
      {6.0, 140, 70, 5.996509423333333},       // target 5.64 above 3.14, beyond it: down
      {6.199, 200, 97, 0.0024905766666663},    // past 6.2: wraps by 6.2, not 2 pi
      {0.001, 140, 70, 6.197509423333334},     // below 0: wraps by 6.2
  };
  for (const Case& c : cases) {
    placePlayer(c.playerX, c.playerY);
    HomingState homing{.heading = c.heading};
    homingStep(shot, homing, game, kCatBallMaxTurn);
    EXPECT_NEAR(homing.heading, c.turned, 1e-12) << c.heading;
    EXPECT_DOUBLE_EQ(shot.vx, std::cos(homing.heading) * 5) << c.heading;
  }
}

TEST_F(AimingTest, HomingKeepsItsTurnDirectionWhenThePlayerIsLevel) {
  // Level with the player the target stays at its previous value; a target of exactly
  // 3.14 decides nothing, so the last direction goes on.
  placePlayer(50, 100);
  HomingState homing{.heading = 1.0, .target = 3.14, .increasing = false};
  homingStep(shot, homing, game, kCatBallMaxTurn);
  EXPECT_DOUBLE_EQ(homing.heading, 1.0 - kCatBallMaxTurn);
}

}  // namespace
