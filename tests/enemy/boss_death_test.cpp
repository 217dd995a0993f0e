/*
 * Checks, for each of the four boss arenas, that a boss brought to zero hp explodes through 17
 * whole game frames while the arena goes on, the score already holding its value. In the 18th
 * frame the boss is removed, the eye-catch starts and the next scene is set.
 */
#include <gtest/gtest.h>

#include "boss_fixture.h"

namespace {

template <class Boss>
void killBoss(Game& game) {
  // Zero hp on the kind's first boss; the test's next game frames start and run its death.
  game.ectl.enemiesOf<Boss>().front().hp = 0;
}

struct Arena {
  int scene;
  int kind;
  int score;
  int next;
  void (*kill)(Game&);
};

class BossDeathTest : public BossTest, public ::testing::WithParamInterface<Arena> {};

// Whole game frames: the boss explodes for 17 frames, is dropped in the 18th, and the game
// controller then leaves the arena.
TEST_P(BossDeathTest, ArenaEndsWhenTheBossHasFinishedExploding) {
  const Arena a = GetParam();
  enter(a.scene);
  testGame.frames(5);
  a.kill(game());
  testGame.frames(17);
  EXPECT_EQ(game().ectl.countEnemies(a.kind), 1);
  EXPECT_FALSE(game().gctl.eyeCatch.active);
  EXPECT_EQ(game().score, a.score);
  testGame.frames(1);
  EXPECT_EQ(game().ectl.countEnemies(a.kind), 0);
  EXPECT_TRUE(game().gctl.eyeCatch.active);
  EXPECT_EQ(game().gctl.nextScene, a.next);
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, BossDeathTest,
    ::testing::Values(Arena{SCENE_ARENA1, Boss1::kKind, 1000, SCENE_STAGE2, killBoss<Boss1>},
                      Arena{SCENE_ARENA2, Boss2::kKind, 2000, SCENE_STAGE3, killBoss<Boss2>},
                      Arena{SCENE_ARENA3, Boss3::kKind, 200, SCENE_ARENA4, killBoss<Boss3>},
                      Arena{SCENE_ARENA4, Boss4::kKind, 20000, SCENE_ENDING, killBoss<Boss4>}));

}  // namespace
