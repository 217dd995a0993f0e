/*
 * Checks the update rules of the ordinary enemy kinds by building each enemy straight into the
 * fixture's game and updating it a counted number of times. The run helper writes the player's
 * position into the enemy's playerView before every update, so each update sees the player where
 * the test put it. The tests then read back positions, velocities, counters, picture indices and
 * any shots, which come from the game's shot arrays by kind index.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "enemy/ordinary_kinds.h"
#include "enemy_fixture.h"
#include "shot/shot_arrays.h"

namespace {

// Updates a record `n` times with the player standing where `player` says.
template <class Kind>
void run(Game& game, Kind& enemy, int n, const MotionRecord& player) {
  for (int i = 0; i < n; ++i) {
    // Rewritten before every update, so each update sees the caller's player whatever the previous
    // update left in the view.
    enemy.playerView = player;
    enemy.update(game);
  }
}

TEST_F(EnemyTest, PopperRisesThirtyFramesSinksHomeAndRisesAgainWhileThePlayerIsNear) {
  // Tile row 13 puts its home at y 416 (13 × 32).
  Popper popper(game(), 5, 13);
  const MotionRecord near = playerAt(popper.x + 50, 100);
  run(game(), popper, 30, near);
  // Thirty updates move it only 29 times at 6 pixels, so it stands at 416 − 174 = 242 when it
  // turns to sinking.
  EXPECT_EQ(popper.y, 416 - 29 * 6);
  EXPECT_EQ(popper.counter, Popper::kSinking);
  run(game(), popper, 57, near);
  EXPECT_EQ(popper.counter, Popper::kSinking);
  // The 88th update brings it back to 416 and rests it. One more update starts the next rise at vy
  // −6 while the player is still within reach.
  run(game(), popper, 1, near);
  EXPECT_EQ(popper.y, 416);
  EXPECT_EQ(popper.counter, Popper::kResting);
  run(game(), popper, 1, near);
  EXPECT_EQ(popper.counter, Popper::kRising);
  EXPECT_EQ(popper.vy, -6);

  Popper hidden(game(), 5, 13);
  // With the player 51 pixels across instead of 50, it never leaves home.
  run(game(), hidden, 5, playerAt(hidden.x + 51, 100));
  EXPECT_EQ(hidden.y, 416);
  EXPECT_EQ(hidden.counter, Popper::kResting);
}

TEST_F(EnemyTest, ChaserStraightAboveOrBelowFliesVerticallyAndKeepsItsHeadingWhenLevel) {
  Chaser below(game(), 5, 5);
  run(game(), below, 1, playerAt(below.x, below.y + 100));
  EXPECT_NEAR(below.vx, 0, 1e-4);
  EXPECT_NEAR(below.vy, 1.5, 1e-9);
  // Row 5 puts it at y 160, and one update moves it by the full speed of 1.5.
  EXPECT_NEAR(below.y, 160 + 1.5, 1e-9);

  Chaser above(game(), 5, 5);
  run(game(), above, 1, playerAt(above.x, above.y - 100));
  EXPECT_NEAR(above.vx, 0, 1e-4);
  EXPECT_NEAR(above.vy, -1.5, 1e-4);

  // Level from the start it heads straight at the player; later, level again, it keeps the
  // heading it had.
  Chaser level(game(), 5, 5);
  run(game(), level, 1, playerAt(level.x - 200, level.y));
  EXPECT_NEAR(level.vx, -1.5, 1e-9);
  EXPECT_NEAR(level.vy, 0, 1e-9);
  // The player below turns it downwards. The level player after that leaves vy at 1.5 rather than
  // turning it back to the left.
  run(game(), level, 1, playerAt(level.x, level.y + 100));
  run(game(), level, 1, playerAt(level.x - 200, level.y));
  EXPECT_NEAR(level.vx, 0, 1e-4);
  EXPECT_NEAR(level.vy, 1.5, 1e-4);
}

TEST_F(EnemyTest, TurretFiresEveryHundredUpdatesOnScreenTowardsThePlayersSide) {
  Turret turret(game(), 4, 13);
  const auto& shots = game().bctl.shots().of<2>();
  game().scrollX = 1000;  // off the screen its timer stands still
  // Fifty off-screen updates do not count, so the shot below still needs a full hundred updates on
  // the screen.
  run(game(), turret, 50, playerAt(0, 416));
  game().scrollX = 0;
  run(game(), turret, 99, playerAt(0, 416));
  EXPECT_TRUE(shots.empty());
  run(game(), turret, 1, playerAt(0, 416));
  ASSERT_EQ(shots.size(), 1u);
  // The player at x 0 is to the left of the turret at tile column 4, so the shot flies left.
  EXPECT_LT(shots[0].vx, 0);
  EXPECT_NEAR(shots[0].vy, 0, 0.02);    // level, give or take pi as 3.14
  EXPECT_EQ(turret.pictureIndex(), 1);  // loaded: nothing was in flight when it looked
  run(game(), turret, 1, playerAt(0, 416));
  EXPECT_EQ(turret.pictureIndex(), 0);

  run(game(), turret, 98, playerAt(400, 416));
  EXPECT_EQ(shots.size(), 1u);
  run(game(), turret, 1, playerAt(400, 416));
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_GT(shots[1].vx, 0);
}

TEST_F(EnemyTest, GunnerHaltsAtSeventyFiresAtEightyFiveAndWalksAfterThirtySevenHalted) {
  Gunner gunner(game(), 1, 13);
  const MotionRecord player = playerAt(2000, 100);
  const auto& shots = game().bctl.shots().of<3>();
  // Counted from its placement, it walks at 2 for 69 updates and stops on the 70th.
  run(game(), gunner, 69, player);
  EXPECT_EQ(gunner.vx, 2);
  run(game(), gunner, 1, player);
  EXPECT_EQ(gunner.vx, 0);
  // Fourteen more halted updates fire nothing; the 85th update fires.
  run(game(), gunner, 14, player);
  EXPECT_TRUE(shots.empty());
  run(game(), gunner, 1, player);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_GT(shots[0].vx, 0);  // the way it was walking
  // Still halted through update 105, it walks at 2 again on update 106.
  run(game(), gunner, 20, player);
  EXPECT_EQ(gunner.vx, 0);
  run(game(), gunner, 1, player);
  EXPECT_EQ(gunner.vx, 2);
}

// A charge needs the player exactly level: not even a fraction of a pixel off.
TEST_F(EnemyTest, BruiserChargesOnlyAPlayerAtExactlyItsHeight) {
  for (double dy : {0.0, 0.5, -0.001}) {
    Bruiser bruiser(game(), 6, 13);
    // Three updates let it land and set off walking right towards the far player.
    run(game(), bruiser, 3, playerAt(2000, 100));
    ASSERT_EQ(bruiser.moveMode, MODE_GROUND);
    ASSERT_GT(bruiser.vx, 0);
    // The player is 100 pixels ahead, off by dy in height. Only dy 0 enrages it and raises its
    // speed from 2 to 8.
    run(game(), bruiser, 1, playerAt(bruiser.x + 100, bruiser.y + dy));
    EXPECT_EQ(bruiser.enraged, dy == 0) << dy;
    EXPECT_EQ(bruiser.vx, dy == 0 ? 8 : 2) << dy;
  }
}

// Pushed out through the bottom of the map: hp 0, but no explosion, no score, no sound, and
// it stays counted until the scene is cleared.
TEST_F(EnemyTest, FallingBelowTheMapIsALossWithoutExplosion) {
  game().scrollY = 480;
  // Each kind is placed alone at tile (15, 27), and the earlier kind is cleared first.
  for (int kind : {3, 7, 12}) {
    ECtl& ectl = game().ectl;
    ectl.clearEnemies();
    ectl.placeEnemy(15, 27, kind);
    const int scoreBefore = game().score;
    const int effectsBefore = effectsPlayed();
    for (int frame = 0; frame < 40; ++frame) enemyFrame();
    EXPECT_EQ(ectl.countEnemies(kind), 1) << kind;
    EXPECT_TRUE(testGame.video.drawsOf("deth02.png").empty()) << kind;
    EXPECT_EQ(game().score, scoreBefore) << kind;
    EXPECT_EQ(effectsPlayed(), effectsBefore) << kind;
    // A box covering the whole map finds nothing, so the fallen enemy, though still counted, has
    // no live hit box.
    HitBox everything = HitBox::make(0, 0, 4000, 4000, HIT_BODY, 0);
    EXPECT_EQ(ectl.testEnemyBoxes(everything).kind, HIT_NONE) << kind;
  }
}

TEST_F(EnemyTest, HopperStuckForFiveUpdatesIsSentOnItsWay) {
  Hopper hopper(game(), 0, 13);
  const MotionRecord player = playerAt(2000, 100);
  run(game(), hopper, 2, player);  // landed, and the kind's first walk is over
  ASSERT_EQ(hopper.moveMode, MODE_GROUND);
  // Both are set to −2 so that the next update walks it into x 0 and holds it there.
  hopper.vx = -2;  // walking into the map's left edge
  hopper.lastWalkVx = -2;
  run(game(), hopper, 1, player);
  ASSERT_EQ(hopper.x, 0);
  // Each update spent pinned at x 0 adds one to stuckFrames.
  for (int update = 1; update <= 4; ++update) {
    run(game(), hopper, 1, player);
    EXPECT_EQ(hopper.stuckFrames, update);
  }
  // On the fifth stuck update the count resets to 0, while vx stays −2 and the facing stays
  // unmirrored.
  run(game(), hopper, 1, player);
  EXPECT_EQ(hopper.stuckFrames, 0);
  EXPECT_EQ(hopper.vx, -2);
  EXPECT_FALSE(hopper.mirrored);
}

TEST_F(EnemyTest, HoundSitsSixtyUpdatesAfterThePlayerLeaves) {
  Hound hound(game(), 6, 13);
  run(game(), hound, 5, playerAt(2000, 100));
  ASSERT_EQ(hound.moveMode, MODE_GROUND);
  // The player standing on its own position makes it sit.
  run(game(), hound, 1, playerAt(hound.x, hound.y));
  ASSERT_TRUE(hound.sitting);
  const double sitX = hound.x;
  // For 59 updates after the player leaves, it stays put at its sitting x and shows picture 2.
  run(game(), hound, 59, playerAt(2000, 100));
  EXPECT_TRUE(hound.sitting);
  EXPECT_EQ(hound.x, sitX);
  EXPECT_EQ(hound.pictureIndex(), 2);
  // The 60th update ends the sit and sets vx to chargeVx.
  run(game(), hound, 1, playerAt(2000, 100));
  EXPECT_FALSE(hound.sitting);
  EXPECT_EQ(hound.vx, hound.chargeVx);
}

TEST_F(EnemyTest, MimicJumpsWhenThePlayerRisesButNotAtFirstSight) {
  Mimic mimic(game(), 6, 13);
  mimic.moveMode = MODE_GROUND;
  // On the first update there is no earlier player height to compare with, so y 100 starts no
  // jump.
  run(game(), mimic, 1, playerAt(400, 100));
  EXPECT_EQ(mimic.moveMode, MODE_GROUND);
  // The player rising from 100 to 90 starts a jump at vy −16.
  run(game(), mimic, 1, playerAt(400, 90));
  EXPECT_EQ(mimic.moveMode, MODE_RISING);
  EXPECT_EQ(mimic.vy, -16);
}

TEST_F(EnemyTest, MimicWalksAgainstThePlayersMotion) {
  Mimic mimic(game(), 6, 13);
  // With 3 as playerAt's third argument, the mimic ends at vx −3 and faces mirrored.
  run(game(), mimic, 3, playerAt(400, 416, 3));
  EXPECT_EQ(mimic.vx, -3);
  EXPECT_TRUE(mimic.mirrored);
}

}  // namespace
