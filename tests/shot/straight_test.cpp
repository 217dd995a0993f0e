/*
 * Covers the kinds that fly straight or follow simple rules: plain bullets of several sizes, the
 * player's shot, oil shots by mode, and bouncing shots. For the player's shot it checks hits,
 * charge feeding, picture switching and mirroring. Each test fires through bctl, steps with
 * updates(), then reads positions, draws or hit results.
 */
#include <gtest/gtest.h>

#include "shot_fixture.h"

namespace {

using StraightTest = ShotTest;

TEST_F(StraightTest, PlainKindsFlyAlongTheirAngleWithPiTakenAs314) {
  struct Case {
    int kind;
    int size;
  };
  // Angle 90 is converted with pi taken as 3.14, so a step is not exactly straight down. At speed
  // 5, x gains about 0.004 per step.
  const Case cases[] = {{0, 16}, {2, 32}, {3, 32}, {7, 64}, {14, 64}};
  for (const Case& c : cases) {
    bctl.clear();
    // Kind 14 is made only through fireWithParams.
    if (c.kind == 14) {
      bctl.fireWithParams(14, 22, 100, 50, 5, 90, 0, 0, 0, 0);
    } else {
      bctl.fire(c.kind, 22, 100, 50, 5, 90);
    }
    updates(2);
    // Walks every kind, so a stray projectile of any other kind fails the kind check.
    forEachKind(ShotKindOrder{}, [&](auto kind) {
      for (const auto& shot : shots<kind>()) {
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(shot.width, c.size);
        EXPECT_EQ(shot.height, c.size);
        EXPECT_NEAR(shot.x, 100 + 2 * 0.0039816, 1e-7) << c.kind;
        EXPECT_NEAR(shot.y, 50 + 2 * 4.9999984, 1e-7) << c.kind;
      }
    });
    EXPECT_EQ(bctl.totalProjectiles(), 1);
  }
}

TEST_F(StraightTest, AnEnemyBulletHitsThePlayerAndFliesOn) {
  bctl.fire(0, 22, 100, 100, 5, 0);
  const HitResult hit = bctl.test(boxAt(110, 110, 32, 32), 0);
  EXPECT_EQ(hit.damage, 1);
  EXPECT_EQ(hit.kind, HIT_ATTACK);
  EXPECT_EQ(bctl.test(boxAt(116, 110, 32, 32), 0).kind, HIT_NONE);  // touching edges
  updates(1);
  ASSERT_EQ(shots<0>().size(), 1u);
  // Hitting did not spend the enemy bullet: it survives and moves 5.
  EXPECT_EQ(shots<0>()[0].x, 105);
}

TEST_F(StraightTest, ThePlayerShotHitsEveryEnemyOfItsFrameFeedsTheChargeAndIsGone) {
  bctl.fire(4, 0, 100, 100, 5, 0);
  game.charge = 10;
  // Both enemies are hit in the same frame, and each hit adds 2 to the charge, from 10 to 14.
  for (double enemyX : {90.0, 110.0}) {
    const HitResult hit = bctl.test(boxAt(enemyX, 100, 16, 16), 2);
    EXPECT_EQ(hit.damage, 10);
    EXPECT_EQ(hit.kind, HIT_ATTACK);
  }
  EXPECT_EQ(game.charge, 14);
  updates(1);
  // The player's shot that hit is removed in the next update.
  EXPECT_EQ(bctl.count(4), 0);
}

TEST_F(StraightTest, ThePlayerShotSwitchesPicturesInTurnsOfSeven) {
  bctl.fire(4, 0, 100, 100, 0, 0);
  std::string pictures;
  for (int step = 1; step <= 28; ++step) {
    updates(1);
    pictures += drawnFiles()[0] == "d1.png" ? '1' : '2';
  }
  // d1.png shows for the first 13 steps, then the pictures alternate in runs of 7.
  EXPECT_EQ(pictures, "1111111111111222222211111112");
}

TEST_F(StraightTest, ThePlayerShotIsMirroredUnlessItFliesRight) {
  struct Case {
    int speed;
    int angle;
    float scaleX;
    float x;
  };
  // Only a moving shot at angle 0 is drawn unmirrored. A mirrored draw is shifted 16, from 100 to
  // 116.
  const Case cases[] = {{5, 0, 1, 100}, {5, 180, -1, 116}, {0, 0, -1, 116}};
  for (const Case& c : cases) {
    bctl.clear();
    bctl.fire(4, 0, 100, 100, c.speed, c.angle);
    const std::vector<SpriteDraw> draws = drawFrame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].scaleX, c.scaleX) << c.angle;
    EXPECT_EQ(draws[0].x, c.x) << c.angle;
    EXPECT_EQ(draws[0].y, 100) << c.angle;
  }
}

TEST_F(StraightTest, OilShotsFlyOrStandForTheirFrames) {
  for (int mode : {0, 1, 3}) bctl.fireWithParams(12, 21, 100, 100, 4, 0, mode, 0, 0, 0);
  // Fired with mode 2 and 120, this shot stands still and is removed in update 120.
  bctl.fireWithParams(12, 21, 100, 200, 4, 0, 2, 0, 120, 0);
  // The mode-7 shot also stands still but stays.
  bctl.fireWithParams(12, 21, 100, 300, 4, 0, 7, 0, 0, 0);
  updates(119);
  ASSERT_EQ(shots<12>().size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(shots<12>()[i].x, 100 + 4 * 119);
  EXPECT_EQ(shots<12>()[3].x, 100);
  EXPECT_EQ(shots<12>()[4].x, 100);
  updates(1);
  ASSERT_EQ(shots<12>().size(), 4u);
  EXPECT_EQ(shots<12>()[3].y, 300);
}

TEST_F(StraightTest, BouncingShotsTurnAtTheScreenEdges) {
  struct Case {
    int x, y, angle, bounces;
    double afterX, afterY;  // after one step
    int bouncesLeft;
  };
  // A shot beyond an edge is put back on it, and its direction is reflected before it moves. From
  // (-4, -4) at 225 it restarts at (0, 0) and moves 2.828 along each axis, using two bounces. The
  // right and bottom edges sit at 624 and 464.
  const Case cases[] = {
      {-4, -4, 225, 3, 0 + 2.8280, 0 + 2.8280, 1},  // a corner costs two bounces
      {630, 200, 0, 3, 624 - 4, 200, 2},            // right edge
      {300, 470, 90, 3, 300, 464 - 4, 2},           // bottom edge
      {-4, 200, 180, 0, -8, 200, 0},                // none left: flies out
  };
  for (const Case& c : cases) {
    bctl.clear();
    bctl.fireTimed(21, 22, c.x, c.y, 4, c.angle, c.bounces);
    updates(1);
    ASSERT_EQ(shots<21>().size(), 1u) << c.angle;
    const BouncingShot& shot = shots<21>()[0];
    EXPECT_NEAR(shot.x, c.afterX, 0.01) << c.angle;
    EXPECT_NEAR(shot.y, c.afterY, 0.01) << c.angle;
    EXPECT_EQ(shot.bounces, c.bouncesLeft) << c.angle;
  }
}

}  // namespace
