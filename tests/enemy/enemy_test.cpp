/*
 * Tests single ordinary enemies: how a kind is built from its tile, and how a hit starts the
 * explosion, scores once and removes the enemy. It also covers how strikes and immunity frames
 * work, where the picture or explosion is drawn, and how an enemy past the screen edge stops
 * updating. Most tests place enemies through the controller and run whole enemy frames; the
 * drawing and screen cases build a record and call its methods directly.
 */
#include <gtest/gtest.h>

#include "enemy/ordinary_kinds.h"
#include "enemy_fixture.h"
#include "shot/shot_arrays.h"

namespace {

// Fires one of the player's shots (damage 10) into the middle of an enemy's box.
void shootAt(Game& game, const Enemy& enemy) {
  // The shot starts 4 pixels right of and below the enemy's top-left corner, inside its box.
  game.bctl.fire(4, 0, static_cast<int>(enemy.x) + 4, static_cast<int>(enemy.y) + 4, 5, 0);
}

TEST_F(EnemyTest, BuildsFromItsTilePositionWithItsKindsSettings) {
  const Hopper hopper(game(), 3, 4);
  // Tiles are 32 pixels: 3 * 32 = 96 and 4 * 32 = 128.
  EXPECT_EQ(hopper.x, 96);
  EXPECT_EQ(hopper.y, 128);
  EXPECT_EQ(hopper.hp, 20);
  EXPECT_EQ(hopper.counter, 200);
  EXPECT_EQ(hopper.moveMode, MODE_FALLING);
  EXPECT_EQ(hopper.picture, game().ectl.pictureSlot(1));
  ASSERT_EQ(hopper.hitBoxes.boxes().size(), 1u);
  const HitBox& body = hopper.hitBoxes.boxes()[0];
  EXPECT_EQ(body.width, 27);
  EXPECT_EQ(body.height, 35);
  EXPECT_EQ(body.damage, 1);
  // Already on the enemy before its first frame, where the player may test it.
  EXPECT_EQ(body.x, 96);
  EXPECT_EQ(body.y, 128);

  const Drifter drifter(game(), -1, 2);
  // Column -1 gives x 0, not -32; row 2 gives 64.
  EXPECT_EQ(drifter.x, 0);
  EXPECT_EQ(drifter.y, 64);
  EXPECT_TRUE(drifter.hitBoxes.boxes().empty());

  const Popper popper(game(), 3, 7);
  EXPECT_EQ(popper.moveMode, MODE_FREE);
  EXPECT_EQ(popper.homeY, 224);
}

TEST_F(EnemyTest, TheGateCountsUntilTheFrameAfterItsLastExplosionPicture) {
  ECtl& ectl = game().ectl;
  ectl.placeEnemy(4, 10, 1);
  const BossGate& gate = ectl.enemiesOf<BossGate>()[0];
  shootAt(game(), gate);
  const int scoreBefore = game().score;
  const int effectsBefore = effectsPlayed();
  enemyFrame();
  ASSERT_TRUE(gate.dying);
  EXPECT_EQ(game().score, scoreBefore);  // the gate is worth nothing
  EXPECT_EQ(effectsPlayed(), effectsBefore + 1);

  std::vector<std::string> pictures;
  // The pictures come from the previous frame's draws, and the bound of 40 ends the loop if the
  // gate never leaves. Six frames of deth02 and then eleven of deth01 make 17, and the gate is
  // gone in the 18th.
  while (ectl.countEnemies(1) == 1 && pictures.size() < 40) {
    for (const SpriteDraw& draw : testGame.video.draws) {
      pictures.push_back(testGame.video.fileOf(draw.texture));
    }
    enemyFrame();
  }
  std::vector<std::string> expected(6, "deth02.png");
  expected.insert(expected.end(), 11, "deth01.png");
  EXPECT_EQ(pictures, expected);
  EXPECT_EQ(ectl.countEnemies(1), 0);
}

TEST_F(EnemyTest, EnemiesEndingTheirExplosionTogetherLeaveTogether) {
  ECtl& ectl = game().ectl;
  ectl.placeEnemy(2, 10, 10);
  ectl.placeEnemy(6, 10, 10);
  ectl.placeEnemy(12, 10, 10);
  // Walkers 0 and 2 are hit in the same frame, so their explosions end together and both leave in
  // one frame; the survivor is then at index 0.
  for (const Walker& walker : {ectl.enemiesOf<Walker>()[0], ectl.enemiesOf<Walker>()[2]}) {
    shootAt(game(), walker);
  }
  for (int frame = 0; frame < 17; ++frame) enemyFrame();
  EXPECT_EQ(ectl.countEnemies(10), 3);
  enemyFrame();
  ASSERT_EQ(ectl.countEnemies(10), 1);
  EXPECT_FALSE(ectl.enemiesOf<Walker>()[0].dying);
}

TEST_F(EnemyTest, DyingEnemiesScoreOnceAndNoLongerHurtOrGetHit) {
  ECtl& ectl = game().ectl;
  ectl.placeEnemy(4, 10, 12);
  Bruiser& bruiser = ectl.enemiesOf<Bruiser>()[0];
  // hp 10 equals one shot's damage, so the first hit kills.
  bruiser.hp = 10;
  shootAt(game(), bruiser);
  const int scoreBefore = game().score;
  enemyFrame();
  ASSERT_TRUE(bruiser.dying);
  EXPECT_EQ(game().score, scoreBefore + 300);
  EXPECT_TRUE(bruiser.hitBoxes.boxes().empty());

  HitBox player = HitBox::make(0, 0, 100, 100, HIT_BODY, 0);
  player.x = bruiser.x - 20;
  player.y = bruiser.y - 20;
  EXPECT_EQ(ectl.testEnemyBoxes(player).kind, HIT_NONE);
  game().bctl.shots().of<4>().clear();
  shootAt(game(), bruiser);
  enemyFrame();
  EXPECT_EQ(game().score, scoreBefore + 300);
  // A dying enemy has no boxes, so the new shot is not spent and the score rose only once.
  EXPECT_FALSE(game().bctl.shots().of<4>()[0].spent);  // the second shot flies on
}

// The player's swing and a shot land in the same frame: both count, then six frames pass in
// black in which neither hurts.
TEST_F(EnemyTest, AStrikeAndAShotInOneFrameBothCountThenSixFramesOfImmunity) {
  ECtl& ectl = game().ectl;
  ectl.placeEnemy(4, 13, 12);
  Bruiser& bruiser = ectl.enemiesOf<Bruiser>()[0];
  bruiser.hp = 100;
  Player& player = game().player;
  player.hitBoxes.clear();
  // The 200-pixel attack box, placed 50 pixels up and left of the bruiser, covers it. Its 20 plus
  // the shot's 10 takes hp from 100 to 70 in one frame.
  player.hitBoxes.add(HitBox::make(0, 0, 200, 200, HIT_ATTACK, 20));
  player.hitBoxes.follow(playerAt(bruiser.x - 50, bruiser.y - 50));

  shootAt(game(), bruiser);
  enemyFrame();
  EXPECT_EQ(bruiser.hp, 70);
  for (int frame = 0; frame < 6; ++frame) {
    // A fresh shot each frame; while immune the bruiser is drawn black (colour sum 0) and its hp
    // stays.
    game().bctl.shots().of<4>().clear();
    shootAt(game(), bruiser);
    enemyFrame();
    EXPECT_EQ(bruiser.red + bruiser.green + bruiser.blue, 0) << frame;
  }
  EXPECT_EQ(bruiser.hp, 70);
  game().bctl.shots().of<4>().clear();
  shootAt(game(), bruiser);
  enemyFrame();
  // On the seventh frame both strike again, 70 - 30 = 40, and red reads 255 once more.
  EXPECT_EQ(bruiser.hp, 40);
  EXPECT_EQ(bruiser.red, 255);
}

TEST_F(EnemyTest, DrawsThePictureOrTheExplosionAroundTheBox) {
  struct Case {
    bool mirrored;
    bool dying;
    int deathFrames;
    float x, y, scaleX;
    const char* file;
    bool spentAfter;
  };
  // Unmirrored, the picture is drawn 19 left of and 30 above the screen position. Mirrored, it is
  // drawn from 145 with scale -1. The explosion is drawn at (57, 146): deth02 up to death frame 5,
  // deth01 from frame 6, and at frame 16 the record turns spent.
  const Case cases[] = {
      {false, false, 0, 81, 170, 1, "pandaf.png", false},
      {true, false, 0, 145, 170, -1, "pandaf.png", false},  // spans 100 to 145 mirrored
      {true, true, 5, 57, 146, 1, "deth02.png", false},
      {false, true, 6, 57, 146, 1, "deth01.png", false},
      {false, true, 16, 57, 146, 1, "deth01.png", true},
  };
  for (const Case& c : cases) {
    Hopper hopper(game(), 3, 6);
    hopper.screenX = 100;
    hopper.screenY = 200;
    hopper.mirrored = c.mirrored;
    hopper.dying = c.dying;
    hopper.deathFrames = c.deathFrames;
    hopper.animate(game());
    game().dx2d.bigen();
    hopper.drawEnemy(game());
    game().dx2d.present();
    ASSERT_EQ(testGame.video.draws.size(), 1u);
    const SpriteDraw& draw = testGame.video.draws[0];
    EXPECT_EQ(testGame.video.fileOf(draw.texture), c.file);
    EXPECT_EQ(draw.x, c.x) << c.deathFrames;
    EXPECT_EQ(draw.y, c.y) << c.deathFrames;
    EXPECT_EQ(draw.scaleX, c.scaleX) << c.deathFrames;
    EXPECT_EQ(hopper.spent, c.spentAfter) << c.deathFrames;
  }
}

// The screen test: a box one half pixel past the right edge freezes everything, even the
// explosion; at the edge itself the enemy lives.
TEST_F(EnemyTest, AnEnemyPastTheScreenEdgeStandsStill) {
  struct Case {
    double screenX;
    int deathFramesAfter;
  };
  // 640.5 is past the right edge of a 640-pixel screen, so update leaves even deathFrames at 0; at
  // exactly 640 the dying gate counts to 1.
  for (const Case& c : {Case{640.5, 0}, Case{640, 1}}) {
    BossGate gate(game(), 0, 10);
    game().scrollX = 100;
    gate.x = 100 + c.screenX;
    gate.hp = 0;
    gate.dying = true;
    gate.update(game());
    EXPECT_EQ(gate.deathFrames, c.deathFramesAfter) << c.screenX;
  }
}

}  // namespace
