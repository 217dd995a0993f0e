/*
 * Tests the enemy controller as a whole: which picture file lands in each slot, and that a missing
 * picture stops start-up with a message naming the controller. It also checks that only kinds 1 to
 * 13 can be placed, the order in which kinds are drawn, and that only an enemy with a harmful body
 * hurts the player.
 */
#include <gtest/gtest.h>

#include "enemy_fixture.h"

namespace {

struct SlotFile {
  int slot;
  const char* file;
};

TEST_F(EnemyTest, PicturesLandInTheirSlots) {
  const SlotFile cases[] = {{0, "tavori1.png"}, {2, "pandaf.png"},  {4, "tavori1.png"},
                            {23, "deth01.png"}, {24, "deth02.png"}, {25, "boss1.png"},
                            {37, "nekos4.png"}, {43, "miko01.png"}, {60, "miko_b09.png"},
                            {67, "oil9.png"},   {71, "bemuro2.png"}};
  for (const SlotFile& c : cases) {
    // The slot holds a texture id, which the fake video maps back to a file name; the slot number
    // is printed on failure.
    EXPECT_EQ(testGame.video.fileOf(game().ectl.pictureSlot(c.slot)->id), c.file) << c.slot;
  }
  for (int empty : {42, 68, 69}) EXPECT_TRUE(game().ectl.pictureSlot(empty)->empty()) << empty;
}

TEST(ECtlStartUp, AMissingPictureFailsStartUpAsECtl) {
  TestGame testGame;
  testGame.video.missing = {"oil9.png"};
  EXPECT_FALSE(testGame.start());
  ASSERT_FALSE(testGame.dialogs.messages.empty());
  EXPECT_EQ(testGame.dialogs.messages.back(), "ECtl");
  // Loading stopped there: the pictures after it in load order were never asked for.
  const auto& loaded = testGame.video.loaded;
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "boss1.png"), 0);
}

TEST_F(EnemyTest, PlacesOnlyKnownKinds) {
  ECtl& ectl = game().ectl;
  // 0, -1 and 23 lie outside 1 to 13, so none of them is placed.
  for (int kind : {0, -1, 23}) ectl.placeEnemy(5, 5, kind);
  EXPECT_EQ(ectl.totalEnemies(), 0);
  for (int kind = 1; kind <= 13; ++kind) ectl.placeEnemy(5, 5, kind);
  for (int kind = 1; kind <= 13; ++kind) EXPECT_EQ(ectl.countEnemies(kind), 1) << kind;
  EXPECT_EQ(ectl.countEnemies(0), 0);
  EXPECT_EQ(ectl.countEnemies(23), 0);
  EXPECT_EQ(ectl.totalEnemies(), 13);

  ectl.clearEnemies();
  EXPECT_EQ(ectl.totalEnemies(), 0);
  // After clearEnemies, a box of 2000 by 2000 pixels meets nothing: no hit kind and no damage.
  HitBox everything = HitBox::make(0, 0, 2000, 2000, HIT_BODY, 0);
  const HitResult hit = ectl.testEnemyBoxes(everything);
  EXPECT_EQ(hit.kind, HIT_NONE);
  EXPECT_EQ(hit.damage, 0);
}

TEST_F(EnemyTest, PassesVisitKindTwoFirstAndTheGateAfterThirteen) {
  ECtl& ectl = game().ectl;
  ectl.placeEnemy(2, 5, 1);
  ectl.placeEnemy(4, 5, 13);
  ectl.placeEnemy(6, 5, 2);
  // Placed as kinds 1, 13 and 2, they are drawn kind 2 first and the gate (kind 1) last, so the
  // pass order decides the drawing order, not the order of placement.
  game().dx2d.bigen();
  ectl.draw();
  std::vector<std::string> order;
  for (const SpriteDraw& draw : testGame.video.draws) {
    order.push_back(testGame.video.fileOf(draw.texture));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"tavori1.png", "start1.png", "boss1.png"}));
}

TEST_F(EnemyTest, OnlyEnemiesWithAHarmfulBodyHurtThePlayer) {
  ECtl& ectl = game().ectl;
  ectl.placeEnemy(2, 5, 1);  // the gate: a body that does no harm
  ectl.placeEnemy(2, 5, 2);  // the drifter: no body at all
  enemyFrame();
  HitBox player = HitBox::make(0, 0, 100, 100, HIT_BODY, 0);
  // The 100-pixel box spans 40 to 140 and 140 to 240, covering tile (2, 5), which is pixel (64,
  // 160).
  player.x = 40;
  player.y = 140;
  EXPECT_EQ(ectl.testEnemyBoxes(player).kind, HIT_NONE);

  ectl.placeEnemy(2, 5, 10);
  enemyFrame();
  const HitResult hit = ectl.testEnemyBoxes(player);
  // Kind 10 has a body that does 1 damage, so the same box now reports a body hit.
  EXPECT_EQ(hit.kind, HIT_BODY);
  EXPECT_EQ(hit.damage, 1);
}

}  // namespace
