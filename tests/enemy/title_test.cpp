#include <gtest/gtest.h>

#include "fakes.h"
#include "game/gctl.h"

namespace {

// The whole game from the title: walking right and swinging at the start sign destroys it,
// and the stage begins once its explosion has played out.
TEST(TitleSign, StrikingTheStartSignLeadsToStageOne) {
  TestGame testGame;
  ASSERT_TRUE(testGame.start());
  Game& game = *testGame.game;
  ASSERT_EQ(game.ectl.countEnemies(13), 1);
  testGame.frames(40);  // the machine falls into place
  int frame = 0;
  for (; frame < 600 && game.gctl.scene == SCENE_TITLE; ++frame) {
    testGame.input.held[SLOT_RIGHT] = true;
    testGame.input.held[SLOT_B2] = frame % 9 == 4;
    testGame.frames(1);
  }
  EXPECT_EQ(game.gctl.scene, SCENE_STAGE1);
  EXPECT_EQ(game.score, 0);  // the sign is worth nothing
  EXPECT_GT(game.ectl.totalEnemies(), 0);
  EXPECT_EQ(game.ectl.countEnemies(13), 0);
}

}  // namespace
