#include <gtest/gtest.h>

#include <cmath>

#include "boss_fixture.h"
#include "core/angles.h"
#include "shot/shot_arrays.h"

namespace {

class Boss1Test : public BossTest {
 protected:
  // Enters an arena, puts the first boss in it (the fourth arena has no walls) and lets it
  // land; then its scheduler is emptied and only `slot` is due, in the next frame.
  Boss1& landedWith(int scene, int slot) {
    enter(scene);
    if (scene != SCENE_ARENA1) {
      game().ectl.clearEnemies();
      game().placeEnemy(8, 4, Boss1::kKind);
    }
    enemyFrames(40);
    Boss1& boss = only<Boss1>();
    EXPECT_EQ(boss.moveMode, MODE_GROUND);
    boss.actions = ActionScheduler{};
    boss.actions.schedule(slot, 1);
    enemyFrames(1);
    return boss;
  }
  // Frames until the action has ended once, at most `limit`.
  int runUntilEnded(Boss1& boss, int slot, int limit) {
    int frames = 0;
    while (boss.actions.actionRuns[slot] == 0 && frames < limit) {
      enemyFrames(1);
      ++frames;
    }
    return frames;
  }
  int kittens() {
    return game().ectl.countEnemies(14) + game().ectl.countEnemies(15) +
           game().ectl.countEnemies(16) + game().ectl.countEnemies(17);
  }
};

// Shot, walk, shot, walk, then a charge with three kittens; after the fourth summons more
// than eleven are counted, so the boss calls them back, and the count starts again.
TEST_F(Boss1Test, ActionCycleOverFourThousandFrames) {
  enter(SCENE_ARENA1);
  const std::vector<std::pair<int, int>> expected = {
      {61, 1},   {92, 0},   {272, 1},  {303, 0},  {333, 2},  {497, 0},  {677, 1},  {708, 0},
      {888, 1},  {919, 0},  {949, 2},  {1085, 0}, {1265, 1}, {1296, 0}, {1476, 1}, {1507, 0},
      {1537, 2}, {1673, 0}, {1853, 1}, {1884, 0}, {2064, 1}, {2095, 0}, {2125, 2}, {2260, 3},
      {2502, 0}, {2682, 1}, {2713, 0}, {2893, 1}, {2924, 0}, {2954, 2}, {3090, 0}, {3270, 1},
      {3301, 0}, {3481, 1}, {3512, 0}, {3542, 2}, {3678, 0}, {3858, 1}, {3889, 0}};
  EXPECT_EQ(actionStarts<Boss1>(game(), 4000), expected);
  // Twelve summoned and recalled, then two more summons.
  EXPECT_EQ(game().enemyBoard.minions, 6);
  EXPECT_EQ(kittens(), 6);
  EXPECT_EQ(game().enemyBoard.recall, 0);
  EXPECT_EQ(game().bctl.shots().of<7>().size(), 13u * 3u);
}

TEST_F(Boss1Test, ChargeMeetingNoWallEndsWithoutBounceJumpOrSummons) {
  Boss1& boss = landedWith(SCENE_ARENA4, Boss1::kCharge);
  bool jumped = false;
  int frames = 0;
  while (boss.actions.actionRuns[Boss1::kCharge] == 0 && frames < 400) {
    enemyFrames(1);
    ++frames;
    jumped = jumped || boss.moveMode != MODE_GROUND;
  }
  // 60 frames of wind-up, 300 of running, and the two closing steps.
  EXPECT_EQ(frames, 362);
  EXPECT_FALSE(jumped);
  EXPECT_EQ(std::abs(boss.vx), 6);
  EXPECT_EQ(kittens(), 0);
  EXPECT_EQ(game().enemyBoard.minions, 0);
  EXPECT_EQ(boss.actions.actionState[Boss1::kWalk], ActionScheduler::kWaiting);
}

struct Summons {
  int countedBefore;
  int countedAfter;
  int next;  // the action the charge hands over to
};

class Boss1SummonsTest : public Boss1Test, public ::testing::WithParamInterface<Summons> {};

TEST_P(Boss1SummonsTest, SummonsBelowThirteenAndRecallsAboveEleven) {
  const Summons s = GetParam();
  Boss1& boss = landedWith(SCENE_ARENA1, Boss1::kCharge);
  game().enemyBoard.minions = s.countedBefore;
  game().enemyBoard.recall = 1;
  runUntilEnded(boss, Boss1::kCharge, 600);
  ASSERT_EQ(boss.actions.actionRuns[Boss1::kCharge], 1);
  const bool summoned = s.countedAfter > s.countedBefore;
  EXPECT_EQ(game().enemyBoard.minions, s.countedAfter);
  EXPECT_EQ(kittens(), summoned ? 3 : 0);
  EXPECT_EQ(game().enemyBoard.recall, summoned ? 0 : 1);
  EXPECT_EQ(boss.actions.actionState[s.next], ActionScheduler::kWaiting);
  // The recall's slot comes after the charge's, so its wait was counted down in the same tick.
  EXPECT_EQ(boss.actions.actionDelay[s.next], s.next == Boss1::kWalk ? 30 : 29);
  EXPECT_EQ(boss.actions.actionState[s.next == Boss1::kWalk ? Boss1::kRecall : Boss1::kWalk],
            ActionScheduler::kIdle);
}

INSTANTIATE_TEST_SUITE_P(Counts, Boss1SummonsTest,
                         ::testing::Values(Summons{8, 11, Boss1::kWalk},
                                           Summons{11, 14, Boss1::kRecall},
                                           Summons{12, 15, Boss1::kRecall},
                                           Summons{13, 13, Boss1::kRecall}));

struct Spread {
  bool mirrored;
  int offsetX;
  int angles[3];
};

class Boss1SpreadTest : public Boss1Test, public ::testing::WithParamInterface<Spread> {};

TEST_P(Boss1SpreadTest, SpreadIsSymmetricFacingLeftAndLopsidedFacingRight) {
  const Spread s = GetParam();
  enter(SCENE_ARENA1);
  enemyFrames(40);
  Boss1& boss = only<Boss1>();
  boss.mirrored = s.mirrored;
  boss.vx = 0;
  boss.actions = ActionScheduler{};
  boss.actions.schedule(Boss1::kSpreadShot, 1);
  enemyFrames(2);
  const auto& shots = game().bctl.shots().of<7>();
  ASSERT_EQ(shots.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(s.angles[i]);
    EXPECT_EQ(shots[i].x, static_cast<int>(boss.x + s.offsetX));
    EXPECT_EQ(shots[i].y, static_cast<int>(boss.y + 140));
    EXPECT_NEAR(shots[i].vx, std::cos(degToRad(s.angles[i])) * 3, 1e-9);
    EXPECT_NEAR(shots[i].vy, std::sin(degToRad(s.angles[i])) * 3, 1e-9);
    EXPECT_EQ(shots[i].ownerTag, Boss1::kKind);
  }
  EXPECT_EQ(boss.vx, 0);
  EXPECT_EQ(boss.pictureIndex(), 3);
}

INSTANTIATE_TEST_SUITE_P(Facings, Boss1SpreadTest,
                         ::testing::Values(Spread{false, 92, {225, 180, 135}},
                                           Spread{true, 163, {315, 0, 40}}));

TEST_F(Boss1Test, SchedulerKeepsRunningWhileTheBossExplodes) {
  Boss1& boss = landedWith(SCENE_ARENA1, Boss1::kSpreadShot);
  boss.hp = 0;
  enemyFrames(1);
  ASSERT_TRUE(boss.dying);
  EXPECT_EQ(game().bctl.shots().of<7>().size(), 3u);
  boss.actions.schedule(Boss1::kSpreadShot, 1);
  enemyFrames(2);
  EXPECT_EQ(game().bctl.shots().of<7>().size(), 6u);
  EXPECT_EQ(boss.deathFrames, 2);
  EXPECT_EQ(game().score, 1000);
}

}  // namespace
