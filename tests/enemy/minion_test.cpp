#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "shot/shot_arrays.h"

namespace {

// The first arena with its boss taken away: a floor, and walls at both sides.
class MinionTest : public BossTest {
 protected:
  void SetUp() override {
    enter(SCENE_ARENA1);
    game().ectl.clearEnemies();
  }
  // Updates and animates, so that finished explosions are dropped.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game().ectl.update();
      game().ectl.animate();
    }
  }
};

TEST_F(MinionTest, KittensStayCountedWhenKilledAndLeaveUncountedOnlyWhenRecalled) {
  game().placeEnemy(5, 2, KittenWalker::kKind);
  game().placeEnemy(12, 2, KittenGunner::kKind);
  EXPECT_EQ(game().enemyBoard.minions, 2);
  frames(30);
  game().ectl.enemiesOf<KittenGunner>().front().hp = 0;
  frames(20);
  EXPECT_EQ(game().ectl.countEnemies(KittenGunner::kKind), 0);
  EXPECT_EQ(game().enemyBoard.minions, 2);

  const KittenWalker& walker = game().ectl.enemiesOf<KittenWalker>().front();
  ASSERT_EQ(walker.y, 448 - 32);
  const double vx = walker.vx;
  ASSERT_NE(vx, 0);
  game().enemyBoard.recall = 1;
  frames(1);
  EXPECT_EQ(walker.moveMode, MODE_FREE);
  // It rises 3 pixels a frame, keeping its way across, and stands still off the screen.
  const double startX = walker.x;
  const double startY = walker.y;
  frames(10);
  EXPECT_EQ(walker.y, startY - 30);
  EXPECT_EQ(walker.x, startX + 10 * vx);
  game().scrollX = 1000;
  frames(5);
  EXPECT_EQ(walker.y, startY - 30);
  game().scrollX = 0;
  // Its top reaches 64 after (416 - 64) / 3 frames, rounded up.
  frames(107);
  EXPECT_EQ(game().ectl.countEnemies(KittenWalker::kKind), 1);
  EXPECT_GT(walker.y, 64);
  frames(1);
  EXPECT_EQ(game().ectl.countEnemies(KittenWalker::kKind), 0);
  EXPECT_EQ(game().enemyBoard.minions, 1);
  EXPECT_EQ(game().score, 100);  // the killed one only
}

TEST_F(MinionTest, KittenGunnerHaltsFiresAHomingBallAndWalksOnAsBefore) {
  game().placeEnemy(5, 13, KittenGunner::kKind);
  KittenGunner& gunner = game().ectl.enemiesOf<KittenGunner>().front();
  frames(69);
  EXPECT_EQ(gunner.vx, 2);  // it set off walking when it first stood
  frames(1);
  EXPECT_EQ(gunner.vx, 0);
  EXPECT_EQ(gunner.pictureIndex(), 3);
  frames(14);
  EXPECT_TRUE(game().bctl.shots().of<8>().empty());
  frames(1);
  const auto& balls = game().bctl.shots().of<8>();
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_EQ(balls[0].x, static_cast<int>(gunner.x));
  EXPECT_EQ(balls[0].y, static_cast<int>(gunner.y - 10));
  EXPECT_EQ(balls[0].ownerTag, KittenGunner::kKind);
  EXPECT_GT(balls[0].vx, 0);
  EXPECT_EQ(gunner.vx, 2);
  EXPECT_EQ(gunner.shotFrames, 0);
}

// Each time the player rises, the kitten on the ground jumps; it walks against the player.
TEST_F(MinionTest, KittenMimicCopiesThePlayersJumps) {
  game().placeEnemy(5, 13, KittenMimic::kKind);
  KittenMimic& mimic = game().ectl.enemiesOf<KittenMimic>().front();
  putPlayer(300, 416, 2);
  frames(3);
  EXPECT_EQ(mimic.moveMode, MODE_GROUND);
  EXPECT_EQ(mimic.vx, -2);
  putPlayer(300, 400, 2);
  frames(1);
  EXPECT_EQ(mimic.moveMode, MODE_RISING);
  EXPECT_EQ(mimic.vy, -16);
  frames(40);
  ASSERT_EQ(mimic.moveMode, MODE_GROUND);
  putPlayer(300, 390, 2);
  frames(1);
  EXPECT_EQ(mimic.moveMode, MODE_RISING);
}

struct Order {
  int pattern;
  int bombs;   // kind 9, mode 2, from each minion
  int homing;  // kind 10
};

class MaidenMinionTest : public MinionTest, public ::testing::WithParamInterface<Order> {};

TEST_P(MaidenMinionTest, FiresOnceByThePatternLeavesWhenDismissedAndIsHarmless) {
  const Order o = GetParam();
  game().placeEnemy(4, 7, MaidenMinion::kKind);
  game().placeEnemy(16, 7, MaidenMinion::kKind);
  frames(5);
  const MaidenMinion& first = game().ectl.enemiesOf<MaidenMinion>().front();
  EXPECT_EQ(first.y, 7 * 32);  // it hangs where it was put
  HitBox player = HitBox::make(0, 0, 32, 20, HIT_BODY, 0);
  player.x = first.x + 10;
  player.y = first.y + 10;
  EXPECT_EQ(game().ectl.testEnemyBoxes(player).kind, HIT_NONE);

  game().enemyBoard.order = 1;
  game().enemyBoard.pattern = o.pattern;
  frames(1);
  const auto& bombs = game().bctl.shots().of<9>();
  ASSERT_EQ(bombs.size(), 2u * o.bombs);
  EXPECT_EQ(game().bctl.shots().of<10>().size(), 2u * o.homing);
  if (o.bombs > 0) {
    EXPECT_GT(bombs[0].vx, 0);
    EXPECT_LT(bombs[1].vx, 0);
    EXPECT_EQ(bombs[0].mode, 2);
    EXPECT_EQ(bombs[0].x, 128 + 20);
    EXPECT_EQ(bombs[0].y, 224 + 22);
  }
  frames(10);
  EXPECT_EQ(game().bctl.totalProjectiles(), 2 * (o.bombs + o.homing));

  game().enemyBoard.order = 2;
  frames(1);
  EXPECT_EQ(game().ectl.countEnemies(MaidenMinion::kKind), 0);
  EXPECT_EQ(game().score, 0);
}

INSTANTIATE_TEST_SUITE_P(Patterns, MaidenMinionTest,
                         ::testing::Values(Order{0, 0, 1}, Order{1, 0, 1}, Order{2, 2, 0},
                                           Order{3, 0, 1}, Order{4, 0, 1}));

}  // namespace
