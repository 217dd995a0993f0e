/*
 * Steps the boss-side kinds through their stages. The mode argument of fireWithParams picks a
 * kind-9 behaviour: a single delayed turn, a spiral, or a bomb. Several kinds turn into others:
 * the bomb into six oil drops, the marker into a column (15) and then a pillar (16), and the
 * weaving shot into six plain bullets. The tests fix the step counts of each change, positions
 * built from kOwnDegree or degToRad, and which stages can hit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.h"
#include "shot_fixture.h"

namespace {

// This degree factor differs from degToRad, which the burst tests use instead.
constexpr double kOwnDegree = 0.01745277777777778;

using BossBulletTest = ShotTest;

TEST_F(BossBulletTest, TheMaidenShotTurnsTowardThePlayerOnceAfterThirtySteps) {
  placePlayer(100, 300);
  bctl.fireWithParams(9, 19, 100, 100, 2, 0, 0, 0, 0, 0);
  // Thirty updates at speed 2 along angle 0 move x from 100 to 160 while vy stays 0.
  updates(30);
  EXPECT_EQ(shots<9>()[0].vy, 0);
  EXPECT_EQ(shots<9>()[0].x, 160);
  updates(1);
  // This is the heading from the shot's top-left corner (160, 100) to the player's (100, 300): dy
  // 200, dx -60.
  const double heading = std::atan2(200, -60);
  EXPECT_DOUBLE_EQ(shots<9>()[0].vx, std::cos(heading) * 2);
  EXPECT_DOUBLE_EQ(shots<9>()[0].y, 100 + std::sin(heading) * 2);
  // Moving the player afterwards leaves vx unchanged, because the shot turns only once.
  placePlayer(600, 100);
  updates(5);
  EXPECT_DOUBLE_EQ(shots<9>()[0].vx, std::cos(heading) * 2);
}

TEST_F(BossBulletTest, TheSpiralGrowsFromItsOriginAndWrapsItsAngle) {
  bctl.fireWithParams(9, 19, 300, 200, 3, 0, 1, 0, 0, 90);
  bctl.fireWithParams(9, 19, 300, 200, 3, 0, 1, 0, 0, 350);
  updates(1);
  const MaidenShot& down = shots<9>()[0];
  EXPECT_DOUBLE_EQ(down.x, 300 + std::cos(90 * kOwnDegree) * 3);
  EXPECT_DOUBLE_EQ(down.y, 200 + std::sin(90 * kOwnDegree) * 3);
  // counterA starts at the given 90 and grows by 5 each update. The position uses the value from
  // before that step's increase, with a radius of speed times steps.
  EXPECT_EQ(down.counterA, 95);
  std::vector<int> angles{shots<9>()[1].counterA};
  for (int step = 0; step < 2; ++step) {
    updates(1);
    angles.push_back(shots<9>()[1].counterA);
  }
  // 360 is kept and wraps to 5 only on the next step. The third update therefore places shot 1 at
  // angle 360 with radius 3 × 3 = 9.
  EXPECT_EQ(angles, (std::vector<int>{355, 360, 5}));
  EXPECT_DOUBLE_EQ(shots<9>()[1].x, 300 + std::cos(360 * kOwnDegree) * 9);
}

TEST_F(BossBulletTest, TheBombBurstsWithinTenPixelsOfThePlayer) {
  struct Case {
    double playerX;
    size_t drops;
  };
  // Exactly 10 pixels away in x, at 110 or 90, does not burst, but 109.5 and 90.5 do. The
  // 300-pixel vertical gap does not matter, and a burst removes the bomb.
  const Case cases[] = {{110, 0}, {90, 0}, {109.5, 6}, {90.5, 6}};
  for (const Case& c : cases) {
    bctl.clear();
    placePlayer(c.playerX, 400);
    bctl.fireWithParams(9, 19, 100, 100, 0, 0, 2, 0, 0, 0);
    updates(1);
    EXPECT_EQ(shots<13>().size(), c.drops) << c.playerX;
    EXPECT_EQ(shots<9>().size(), c.drops == 0 ? 1u : 0u) << c.playerX;
  }
}

TEST_F(BossBulletTest, TheBombsDropsStartWhereItWasAndFlyTheSameUpdate) {
  placePlayer(112, 400);
  bctl.fireWithParams(9, 19, 100, 100, 4, 0, 2, 0, 0, 0);
  updates(2);  // 12 pixels away, then 8
  ASSERT_EQ(shots<13>().size(), 6u);
  // The six drops fan out in 60-degree steps, the last at 0.
  const int angles[] = {60, 120, 180, 240, 300, 0};
  for (int i = 0; i < 6; ++i) {
    const OilDrop& drop = shots<13>()[i];
    EXPECT_EQ(drop.ownerTag, 21);
    EXPECT_EQ(drop.mode, 4);
    // Every drop gets owner 21, mode 4 and the bomb's last x of 104 as its centre. It has already
    // moved 3 along its angle in the same update.
    EXPECT_EQ(drop.centreX, 104);
    EXPECT_DOUBLE_EQ(drop.x, 104 + std::cos(degToRad(angles[i])) * 3) << angles[i];
  }
}

TEST_F(BossBulletTest, OilDropsOrbitOrFallSlowly) {
  bctl.fireWithParams(13, 21, 200, 200, 3, 0, 0, 0, 0, 0);
  updates(1);
  // A mode-0 drop starts 30 to the right of its centre, at angle 0.
  EXPECT_DOUBLE_EQ(shots<13>()[0].x, 230);
  EXPECT_DOUBLE_EQ(shots<13>()[0].y, 200);
  updates(1);  // the centre has moved 3 to the right; the drop is 10 degrees on
  EXPECT_DOUBLE_EQ(shots<13>()[0].x, 203 + std::cos(10 * kOwnDegree) * 30);
  EXPECT_DOUBLE_EQ(shots<13>()[0].y, 200 + std::sin(10 * kOwnDegree) * 30);

  struct Case {
    int mode;
    int steps;
    double vx, vy;  // fired at angle 0 with speed 1
  };
  // Mode 3 keeps vx and adds 0.98 to vy every 20 steps. Mode 4 adds 0.98 every 15 steps and takes
  // 0.5 off vx each time until vx reaches 0.
  const Case cases[] = {
      {3, 19, 1, 0},      {3, 20, 1, 0.98}, {3, 40, 1, 1.96}, {4, 14, 1, 0},
      {4, 15, 0.5, 0.98}, {4, 30, 0, 1.96}, {4, 45, 0, 2.94},
  };
  for (const Case& c : cases) {
    bctl.clear();
    bctl.fireWithParams(13, 21, 100, 0, 1, 0, c.mode, 0, 0, 0);
    updates(c.steps);
    EXPECT_DOUBLE_EQ(shots<13>()[0].vx, c.vx) << c.mode << " " << c.steps;
    EXPECT_DOUBLE_EQ(shots<13>()[0].vy, c.vy) << c.mode << " " << c.steps;
  }
}

TEST_F(BossBulletTest, AFallingMarkerWaitsOnTheFloorThenBecomesAColumnThenAPillar) {
  bctl.fireWithParams(11, 19, 512, 401, 4, 0, 0, 4, 0, 0);
  // Speed 4 from y 401 reaches the floor line at 412 or below within three updates. Its x stays at
  // 512.
  updates(3);
  const double landedY = shots<11>()[0].y;
  EXPECT_GE(landedY, 412);
  EXPECT_NEAR(shots<11>()[0].x, 512, 0.001);  // its floor point is straight below
  // It waits on the floor through update 119 without moving, and in update 120 becomes a kind-15
  // column at y 322 with owner tag 16.
  updates(116);
  ASSERT_EQ(bctl.count(11), 1);
  EXPECT_EQ(shots<11>()[0].y, landedY);
  updates(1);
  EXPECT_EQ(bctl.count(11), 0);
  ASSERT_EQ(bctl.count(15), 1);
  EXPECT_EQ(shots<15>()[0].ownerTag, 16);
  EXPECT_EQ(shots<15>()[0].x, 512);  // truncated from just over 512
  EXPECT_EQ(shots<15>()[0].y, 322);
  EXPECT_EQ(shots<15>()[0].counter, 1);  // stepped in the update that fired it
  // The column lasts 40 updates, counting the one that fired it. It then becomes a kind-16 pillar
  // at y 194 with owner 21, which lasts 40 updates and leaves nothing.
  updates(39);
  EXPECT_EQ(bctl.count(15), 1);
  updates(1);
  EXPECT_EQ(bctl.count(15), 0);
  ASSERT_EQ(bctl.count(16), 1);
  EXPECT_EQ(shots<16>()[0].ownerTag, 21);
  EXPECT_EQ(shots<16>()[0].x, 512);
  EXPECT_EQ(shots<16>()[0].y, 194);
  updates(39);
  EXPECT_EQ(bctl.count(16), 1);
  updates(1);
  EXPECT_EQ(bctl.totalProjectiles(), 0);
}

TEST_F(BossBulletTest, ASlowMarkerBecomesAColumnWhenItLands) {
  bctl.fireWithParams(11, 19, 512, 0, 3, 0, 0, 4, 0, 0);
  // Speed 3 from y 0 is still above 412 after 137 updates. The update that lands it replaces it
  // with a column at once.
  updates(137);
  ASSERT_EQ(bctl.count(11), 1);
  EXPECT_LT(shots<11>()[0].y, 412);
  updates(1);
  EXPECT_EQ(bctl.count(11), 0);
  EXPECT_EQ(bctl.count(15), 1);
}

TEST_F(BossBulletTest, MarkersNeverHurt) {
  bctl.fireWithParams(11, 19, 100, 100, 0, 0, 1, 0, 0, 0);
  bctl.fireWithParams(11, 19, 200, 412, 4, 0, 0, 0, 0, 0);  // fired level with the floor
  // Neither marker is hit or spent by test, whatever the filter box covers.
  EXPECT_EQ(bctl.test(boxAt(100, 100, 32, 32), 0).kind, HIT_NONE);
  EXPECT_FALSE(shots<11>()[0].spent);
  updates(60);
  EXPECT_EQ(bctl.count(11), 2);
  EXPECT_EQ(shots<11>()[1].x, 200);
  // One of the two markers is removed in update 61.
  updates(1);
  EXPECT_EQ(bctl.count(11), 1);
}

TEST_F(BossBulletTest, WallsSlideInFromEitherSideTurnedAboutTheirCorner) {
  struct Case {
    double subMode;
    double x, y, vx;
    float rotation;
  };
  // The fired position of (300, 300) is ignored. subMode 0 starts at (32, 160) moving right and is
  // drawn rotated 3.14, while subMode 1 starts at (608, 320) moving left, unrotated.
  const Case cases[] = {{0, 32, 160, 4, 3.14f}, {1, 608, 320, -4, 0}};
  for (const Case& c : cases) {
    bctl.clear();
    bctl.fireWithParams(15, 19, 300, 300, 4, 0, 0, c.subMode, 0, 0);
    updates(1);
    const SlidingWall& wall = shots<15>()[0];
    // After one update the wall has moved by vx, but the draw uses the position from before the
    // move.
    EXPECT_EQ(wall.x, c.x + c.vx) << c.subMode;
    EXPECT_EQ(wall.y, c.y) << c.subMode;
    const std::vector<SpriteDraw> draws = drawFrame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].rotation, c.rotation);
    EXPECT_EQ(draws[0].x, c.x);
    EXPECT_EQ(draws[0].y, c.y);
    // With no source rectangle set, the whole picture is drawn.
    EXPECT_FALSE(draws[0].source.has_value());
  }
}

TEST_F(BossBulletTest, AMineFliesHoldsBlinksOutAndHurtsOnlyUntilItBlinks) {
  bctl.fireTimed(17, 22, 100, 100, 1, 0, 40, 170);
  updates(41);
  // After 41 updates the mine has moved 41 and then holds there.
  EXPECT_EQ(shots<17>()[0].x, 141);
  updates(171);
  EXPECT_EQ(shots<17>()[0].x, 141);  // step 212
  EXPECT_FALSE(shots<17>()[0].hidden);
  // At step 212 it is still shown but no longer hurts, while at step 211 it does hit (see the next
  // test).
  EXPECT_EQ(bctl.test(boxAt(141, 100, 16, 16), 0).kind, HIT_NONE);
  std::string shown;
  for (int step = 213; step <= 256; ++step) {
    updates(1);
    shown += drawFrame().empty() ? '.' : '#';
  }
  // Hidden flips every 4 steps from step 216; the 11th flip, in step 256, hides it.
  EXPECT_EQ(shown,
            "###"
            "....####....####....####....####....####"
            ".");
  // After the last flip hides it, the mine is still counted for one update and is removed in step
  // 257.
  EXPECT_EQ(bctl.count(17), 1);
  updates(1);
  EXPECT_EQ(bctl.count(17), 0);
}

TEST_F(BossBulletTest, AMineHurtsWhileFlyingAndHolding) {
  bctl.fireTimed(17, 22, 100, 100, 1, 0, 40, 170);
  updates(211);
  EXPECT_EQ(bctl.test(boxAt(141, 100, 16, 16), 0).kind, HIT_ATTACK);
}

TEST_F(BossBulletTest, AWeavingShotBurstsIntoPlainBulletsAfterItsFuse) {
  bctl.fireTimed(20, 22, 200, 100, 2, 0, 50, 6, 20);
  updates(1);
  // The first step follows the weave, not a plain speed-2 step along angle 0.
  EXPECT_DOUBLE_EQ(shots<20>()[0].x, 200 + 2.002993402077164);
  EXPECT_DOUBLE_EQ(shots<20>()[0].y, 100 + 3.7590113300295322);
  // Still a weaving shot after 51 updates; it bursts in update 52.
  updates(50);
  ASSERT_EQ(bctl.count(20), 1);
  EXPECT_EQ(bctl.count(0), 0);
  const int burstX = static_cast<int>(shots<20>()[0].x);
  const int burstY = static_cast<int>(shots<20>()[0].y);
  updates(1);  // step 52
  EXPECT_EQ(bctl.count(20), 0);
  // The burst fires six bullets in 60-degree steps at speed 2 with owner 22. They start at the
  // truncated burst position.
  ASSERT_EQ(bctl.count(0), 6);
  const int angles[] = {0, 60, 120, 180, 240, 300};
  for (int i = 0; i < 6; ++i) {
    const PlainShot& bullet = shots<0>()[i];
    EXPECT_EQ(bullet.x, burstX);  // kind 0 steps before kind 20: not yet moved
    EXPECT_EQ(bullet.y, burstY);
    EXPECT_EQ(bullet.ownerTag, 22);
    EXPECT_DOUBLE_EQ(bullet.vx, std::cos(degToRad(angles[i])) * 2) << angles[i];
  }
}

// Fired with both the fuse and the burst count at 0, the shot is gone within two updates and
// leaves no bullets.
TEST_F(BossBulletTest, AWeavingShotWithNoBurstCountJustEnds) {
  bctl.fireTimed(20, 22, 200, 100, 2, 0, 0, 0, 20);
  updates(2);
  EXPECT_EQ(bctl.totalProjectiles(), 0);
}

}  // namespace
