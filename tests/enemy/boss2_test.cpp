#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boss_fixture.h"
#include "core/angles.h"
#include "shot/shot_arrays.h"

namespace {

// Flight, walk, burst, walk, spray, walk, dash, and again, with waits of 30, 30, 100, 160,
// 100, 180 and 30 frames between the end of one action and the start of the next.
TEST_F(BossTest, OilBossCyclesFlightBurstSprayAndDashBetweenWalks) {
  enter(SCENE_ARENA2);
  const std::vector<std::pair<int, int>> expected = {
      {61, 2},   {335, 0},  {365, 3},  {466, 0},  {626, 4},  {771, 0},  {951, 1},
      {1225, 2}, {1499, 0}, {1529, 3}, {1630, 0}, {1790, 4}, {1935, 0}, {2115, 1}};
  EXPECT_EQ(actionStarts<Boss2>(game(), 2200), expected);
}

// The line is drawn before each move, so without a floor the boss hovers one fall step
// (at most 16 pixels) below it instead of dropping to the bottom of the map at 430.
TEST_F(BossTest, OilBossIsHeldAtTheFloorLineWhateverTheMapSays) {
  enter(SCENE_ARENA2);
  TileMap& map = game().gctl.maB2;
  for (int column = 0; column < 20; ++column) map.cells[column * 15 + 14] = 0;
  enemyFrames(30);
  const Boss2& boss = only<Boss2>();
  for (int frame = 0; frame < 30; ++frame) {
    enemyFrames(1);
    EXPECT_EQ(boss.y - boss.vy, 448 - 50);
  }
  EXPECT_EQ(boss.y, 448 - 50 + 16);
  EXPECT_EQ(game().dx2d.debugText, "fall");
}

TEST_F(BossTest, OilBossFlightStopsRisingAtTheTopAndTurnsAtTheWalls) {
  enter(SCENE_ARENA2);
  enemyFrames(61);
  Boss2& boss = only<Boss2>();
  ASSERT_TRUE(boss.actions.running(Boss2::kFlight));
  const int fallBeforeFlight = boss.fallTimer.t;
  ASSERT_GT(fallBeforeFlight, 0) << "the boss fell to the floor when it came in";
  double highest = boss.y;
  int turns = 0;
  double lastVx = 0;
  while (boss.actions.running(Boss2::kFlight)) {
    enemyFrames(1);
    if (boss.actions.actionStep[Boss2::kFlight] != 3) continue;
    EXPECT_EQ(game().dx2d.debugText, "fly");
    highest = std::min(highest, boss.y);
    if (boss.y <= 33) {
      EXPECT_EQ(boss.vy, 0);
    }
    if (lastVx != 0 && boss.vx != lastVx) ++turns;
    lastVx = boss.vx;
    EXPECT_EQ(std::abs(boss.vx), 10);
  }
  // From 398 at 3 pixels a frame: the last climb ends at 32.
  EXPECT_EQ(highest, 32);
  EXPECT_GE(turns, 2);
  EXPECT_FALSE(game().bctl.shots().of<13>().empty());
  // The drop goes on at the speed the fall timer already held, not from rest.
  EXPECT_EQ(boss.moveMode, MODE_FALLING);
  enemyFrames(1);
  EXPECT_EQ(boss.fallTimer.t, fallBeforeFlight + 1);
  EXPECT_EQ(boss.vy, std::min((fallBeforeFlight + 1) * kGravity, 16.0))
      << "from rest it would be " << kGravity;
  enemyFrames(59);
  EXPECT_EQ(boss.y, 398);
  EXPECT_EQ(game().dx2d.debugText, "stand");
}

TEST_F(BossTest, OilBossBurstsARingAndSpraysFortyFiveShotsOneAFrame) {
  enter(SCENE_ARENA2);
  enemyFrames(30);
  Boss2& boss = only<Boss2>();
  boss.vx = 0;
  boss.mirrored = false;
  boss.actions = ActionScheduler{};
  boss.actions.schedule(Boss2::kBurst, 1);
  enemyFrames(2);
  const auto& oil = game().bctl.shots().of<12>();
  const auto& drops = game().bctl.shots().of<13>();
  ASSERT_EQ(oil.size(), 1u);
  EXPECT_NEAR(oil[0].vx, -3, 1e-5);
  ASSERT_EQ(drops.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(drops[i].mode, 0);
    EXPECT_EQ(drops[i].startAngle, 60 * i);
    EXPECT_EQ(drops[i].centreX, static_cast<int>(boss.x + 10));
  }

  boss.actions.schedule(Boss2::kSpray, 1);
  enemyFrames(45);
  EXPECT_EQ(boss.actions.actionRuns[Boss2::kSpray], 0);
  enemyFrames(1);
  EXPECT_EQ(boss.actions.actionRuns[Boss2::kSpray], 1);
  ASSERT_EQ(drops.size(), 6u + 45u);
  for (int n : {0, 44}) {
    const auto& shot = drops[6 + n];
    EXPECT_EQ(shot.mode, 3);
    EXPECT_NEAR(shot.vx, std::cos(degToRad(180 + n)) * 4, 1e-9);
    EXPECT_NEAR(shot.vy, std::sin(degToRad(180 + n)) * 4, 1e-9);
  }
}

}  // namespace
