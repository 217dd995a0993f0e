#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "shot/shot_arrays.h"

namespace {

// It waits, falling, until it first stands on the ground, then runs the five phases; with
// the view turned away it does the same, since it never looks whether it is on the screen.
TEST_F(BossTest, FinalBossStartsOnLandingAndRunsItsPhasesInAFixedCycle) {
  enter(SCENE_ARENA4);
  game().scrollY = 1000;
  putPlayer(100, 400);
  Boss4& boss = only<Boss4>();
  std::vector<std::pair<int, int>> changes;
  int landedFrame = 0;
  for (int frame = 1; frame <= 5240; ++frame) {
    const int phase = boss.phase;
    enemyFrames(1);
    if (boss.phase != phase) changes.emplace_back(frame, boss.phase);
    if (landedFrame == 0 && boss.moveMode == MODE_GROUND) landedFrame = frame;
    if (boss.phase == Boss4::kWaitingToLand) {
      EXPECT_NE(boss.moveMode, MODE_GROUND);
    }
    if (frame == 2013) {
      // The first aimed weave: at the player's centre, seen from the boss's far corner.
      const auto& weaves = game().bctl.shots().of<20>();
      ASSERT_EQ(weaves.size(), 3u);
      EXPECT_EQ(weaves[0].angle, 187);
      EXPECT_EQ(weaves[1].angle, 217);
      EXPECT_EQ(weaves[2].angle, 157);
    }
  }
  EXPECT_EQ(landedFrame, 34);
  // The cross (21 volleys, 12 frames apart), the aimed ring (11 volleys, 51 apart), scatter
  // and home (6 volleys of each, 201 apart), the weave (11 volleys, 61 apart), re-aimers and
  // bouncers (6 volleys of each, 401 apart), then the cross again.
  const std::vector<std::pair<int, int>> expected = {{34, 0},   {285, 1},  {846, 2},
                                                     {1952, 3}, {2623, 4}, {4829, 0}};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(game().bctl.shots().of<0>().size(), 84u + 20u);
  EXPECT_EQ(game().bctl.shots().of<17>().size(), 15u * 6u);
  EXPECT_EQ(game().bctl.shots().of<18>().size(), 6u * 6u);
  EXPECT_EQ(game().bctl.shots().of<19>().size(), 3u * 6u);
  EXPECT_EQ(game().bctl.shots().of<21>().size(), 3u * 6u);
  // After 411 quiet frames the cross turns again.
  EXPECT_EQ(boss.rounds, 0);
  enemyFrames(1);
  EXPECT_EQ(boss.rounds, 1);
  EXPECT_EQ(game().bctl.shots().of<0>().size(), 84u + 20u + 4u);
}

struct Flicker {
  int hp;
  int period;
};

class FinalBossFlickerTest : public BossTest, public ::testing::WithParamInterface<Flicker> {};

TEST_P(FinalBossFlickerTest, PicturesAlternateFasterAsItWeakens) {
  const Flicker f = GetParam();
  enter(SCENE_ARENA4);
  enemyFrames(40);
  Boss4& boss = only<Boss4>();
  boss.hp = f.hp;
  boss.animFrames = 0;
  std::vector<int> switches;
  int picture = boss.pictureIndex();
  for (int frame = 1; frame <= 4 * f.period; ++frame) {
    enemyFrames(1);
    if (boss.pictureIndex() != picture) switches.push_back(frame);
    picture = boss.pictureIndex();
  }
  const std::vector<int> expected = {f.period, 2 * f.period, 3 * f.period, 4 * f.period};
  EXPECT_EQ(switches, expected);
}

INSTANTIATE_TEST_SUITE_P(Strengths, FinalBossFlickerTest,
                         ::testing::Values(Flicker{400, 41}, Flicker{55, 6}, Flicker{9, 1}));

TEST_F(BossTest, FinalBossStopsFiringWhileItExplodes) {
  enter(SCENE_ARENA4);
  enemyFrames(100);
  Boss4& boss = only<Boss4>();
  const std::size_t fired = game().bctl.totalProjectiles();
  const int frames = boss.frames;
  boss.hp = 0;
  enemyFrames(1);
  ASSERT_TRUE(boss.dying);
  enemyFrames(15);
  EXPECT_EQ(boss.frames, frames + 1);  // the programme ran in the frame it was hit, no more
  EXPECT_EQ(game().bctl.totalProjectiles(), static_cast<int>(fired));
  EXPECT_EQ(boss.deathFrames, 15);
}

}  // namespace
