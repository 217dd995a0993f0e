/*
 * Follows the two special attacks frame by frame. For the cut-in (kind 5), each step's draws give
 * the backdrop alpha and the picture's left edge over its 50 steps. The sweep (kind 6) crosses the
 * screen, hits filter-2 boxes without being spent, and waits off screen while a cut-in plays.
 */
#include <gtest/gtest.h>

#include "shot_fixture.h"

namespace {

using SpecialAttackTest = ShotTest;

TEST_F(SpecialAttackTest, TheCutInFadesSlidesHoldsAndGoesInFiftySteps) {
  game.scrollX = 300;
  game.scrollY = 40;
  bctl.fireSpecial(5, 300, 40);
  std::vector<unsigned> alphas;
  std::vector<float> lefts;
  for (int step = 1; step <= 49; ++step) {
    updates(1);
    const std::vector<SpriteDraw> draws = drawFrame();
    ASSERT_EQ(draws.size(), 2u) << step;
    EXPECT_EQ(t.video.fileOf(draws[0].texture), "cutback.png");
    EXPECT_EQ(draws[0].scaleX, kFullScreenScaleX);
    EXPECT_EQ(draws[0].scaleY, kFullScreenScaleY);
    EXPECT_EQ(draws[0].colour & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(draws[1].y, 128) << step;
    alphas.push_back(draws[0].colour >> 24);
    lefts.push_back(draws[1].x);
  }
  updates(1);
  EXPECT_EQ(bctl.count(5), 0);

  const std::vector<unsigned> fadeIn(alphas.begin(), alphas.begin() + 7);
  const std::vector<unsigned> fadeOut(alphas.begin() + 43, alphas.end());
  // Alpha rises 20 a step up to a cap of 127, then over the last six steps falls 20 a step from
  // 127.
  EXPECT_EQ(fadeIn, (std::vector<unsigned>{20, 40, 60, 80, 100, 120, 127}));
  EXPECT_EQ(fadeOut, (std::vector<unsigned>{107, 87, 67, 47, 27, 7}));
  EXPECT_EQ(lefts[6], -512);  // faded in, not yet moved
  EXPECT_EQ(lefts[7], -512);  // the first slide step shows the refreshed position
  // From -512 the picture moves 50 a step, reaching -12 after ten steps before it is pinned at 0.
  // The slide out also gains 50 a step, going from 88 to 688 over twelve steps.
  EXPECT_EQ(lefts[17], -12);
  EXPECT_EQ(lefts[18], 0);  // pinned at the edge for the hold
  EXPECT_EQ(lefts[29], 0);
  EXPECT_EQ(lefts[30], 88);  // the slide out starts where the slide in stopped
  EXPECT_EQ(lefts[42], 688);
}

TEST_F(SpecialAttackTest, TheSweepCrossesTheScreenAndHitsWithoutBeingUsedUp) {
  bctl.fireSpecial(6, 0, 0);
  const HitBox enemy = boxAt(100, 200, 32, 32);
  EXPECT_EQ(bctl.test(enemy, 2).kind, HIT_NONE);
  updates(30);  // screen x -40: over the enemy
  for (int call = 0; call < 2; ++call) {
    const HitResult hit = bctl.test(enemy, 2);
    // Both calls deal 9, so hitting does not use the sweep up.
    EXPECT_EQ(hit.damage, 9);
    EXPECT_EQ(hit.kind, HIT_ATTACK);
  }
  const std::vector<SpriteDraw> draws = drawFrame();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].x, -60);  // refreshed before the move
  EXPECT_EQ(draws[0].y, 160);
  EXPECT_EQ(draws[0].scaleX, kFullScreenScaleX);
  // The sweep lives 66 updates after those 30 and is removed in the 67th.
  updates(36);
  EXPECT_EQ(bctl.count(6), 1);
  updates(1);
  EXPECT_EQ(bctl.count(6), 0);
}

TEST_F(SpecialAttackTest, TheSweepWaitsOffScreenWhileTheCutInPlays) {
  bctl.fireSpecial(5, 0, 0);
  bctl.fireSpecial(6, 0, 0);
  updates(50);
  ASSERT_EQ(bctl.count(5), 0);
  ASSERT_EQ(bctl.count(6), 1);
  // It is held at -640 for the cut-in's 50 updates, then moves 20 per update.
  EXPECT_EQ(shots<6>()[0].x, -640);
  updates(1);
  EXPECT_EQ(shots<6>()[0].x, -620);
}

}  // namespace
