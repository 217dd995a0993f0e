#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "shot/shot_arrays.h"

namespace {

std::vector<std::pair<double, double>> minionPositions(Game& game) {
  std::vector<std::pair<double, double>> positions;
  for (const MaidenMinion& minion : game.ectl.enemiesOf<MaidenMinion>()) {
    positions.emplace_back(minion.x, minion.y);
  }
  return positions;
}

// Markers for 40 frames; the old minions leave in the frame the markers stop, and in the
// next the maiden stands on the drawn spot with new minions on the other three.
TEST_F(BossTest, MaidenMarksTheSpotsDismissesHerMinionsAndTeleportsWithNewOnes) {
  enter(SCENE_ARENA3);
  drawFirst(4, 1);
  game().placeEnemy(2, 2, MaidenMinion::kKind);
  game().placeEnemy(6, 2, MaidenMinion::kKind);
  const auto& markers = game().bctl.shots().of<11>();

  enemyFrames(100);
  EXPECT_EQ(game().ectl.countEnemies(MaidenMinion::kKind), 2);
  ASSERT_EQ(markers.size(), 4u * 39u);
  const std::pair<double, double> spots[] = {{118, 206}, {310, 78}, {310, 302}, {502, 206}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(std::make_pair(markers[i].x, markers[i].y), spots[i]);
    EXPECT_EQ(markers[i].mode, 1);
  }

  enemyFrames(1);
  EXPECT_EQ(markers.size(), 4u * 40u);
  EXPECT_EQ(game().enemyBoard.order, 2);
  EXPECT_EQ(game().ectl.countEnemies(MaidenMinion::kKind), 0);

  enemyFrames(1);
  const Boss3& boss = only<Boss3>();
  EXPECT_EQ(boss.x, 320);
  EXPECT_EQ(boss.y, 84);
  EXPECT_EQ(game().enemyBoard.order, 0);
  // Placed at tiles (4, 7), (16, 7) and (10, 10), they already had their first update: the
  // platforms under the spots lifted each by 12 pixels, to where the maiden herself stands.
  const std::vector<std::pair<double, double>> expected = {
      {4 * 32, 7 * 32 - 12}, {16 * 32, 7 * 32 - 12}, {10 * 32, 10 * 32 - 12}};
  EXPECT_EQ(minionPositions(game()), expected);

  // She stands on the spot's platform; her minions hang where they were put.
  enemyFrames(20);
  EXPECT_EQ(boss.y, 84);
  EXPECT_EQ(minionPositions(game()), expected);
}

struct Volley {
  int pattern;
  int bullets;  // kind 9
  int stones;   // kind 11
  int walls;    // kind 15
};

class MaidenVolleyTest : public BossTest, public ::testing::WithParamInterface<Volley> {};

TEST_P(MaidenVolleyTest, CastFiresTheDrawnPatternAndOrdersTheMinionsToMatch) {
  const Volley v = GetParam();
  enter(SCENE_ARENA3);
  drawFirst(5, v.pattern);
  Boss3& boss = only<Boss3>();
  boss.actions = ActionScheduler{};
  boss.actions.schedule(Boss3::kCast, 1);
  // One frame to start, one for the first step, two windings of 30 frames, then the volley.
  enemyFrames(62);
  EXPECT_EQ(game().enemyBoard.order, 0);
  EXPECT_EQ(game().bctl.totalProjectiles(), 0);
  enemyFrames(1);
  EXPECT_EQ(game().enemyBoard.order, 1);
  EXPECT_EQ(game().enemyBoard.pattern, v.pattern);
  const auto& bullets = game().bctl.shots().of<9>();
  EXPECT_EQ(bullets.size(), static_cast<std::size_t>(v.bullets));
  EXPECT_EQ(game().bctl.shots().of<11>().size(), static_cast<std::size_t>(v.stones));
  EXPECT_EQ(game().bctl.shots().of<15>().size(), static_cast<std::size_t>(v.walls));
  EXPECT_EQ(game().bctl.totalProjectiles(), v.bullets + v.stones + v.walls);
  for (const auto& bullet : bullets) {
    EXPECT_EQ(bullet.originX, static_cast<int>(boss.x + 20));
    EXPECT_EQ(bullet.originY, static_cast<int>(boss.y + 22));
  }
  if (v.pattern == 1) {
    EXPECT_EQ(bullets.back().startAngle, 360);
  }

  // Then 20 + 30 frames of recovery, and the teleport follows 30 frames later.
  enemyFrames(51);
  EXPECT_EQ(boss.actions.actionRuns[Boss3::kCast], 1);
  EXPECT_EQ(boss.pictureIndex(), 0);
  EXPECT_EQ(boss.actions.actionState[Boss3::kTeleport], ActionScheduler::kWaiting);
}

INSTANTIATE_TEST_SUITE_P(Patterns, MaidenVolleyTest,
                         ::testing::Values(Volley{0, 37, 0, 0}, Volley{1, 7, 0, 0},
                                           Volley{2, 2, 0, 0}, Volley{3, 0, 5, 0},
                                           Volley{4, 0, 0, 1}));

}  // namespace
