#include "world/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/trace.h"
#include "fakes.h"
#include "world/logic_game.h"

namespace {

// The keys of frame n of a busy fight: walking back and forth, jumping, firing every ninth
// frame.
void holdKeysOfFrame(TestInput& input, int n) {
  for (bool& key : input.held) key = false;
  input.held[(n / 40) % 2 ? SLOT_LEFT : SLOT_RIGHT] = true;
  input.held[SLOT_B2] = n % 9 == 0;
  input.held[SLOT_B4] = n == 3;  // the gun
  input.held[SLOT_B1] = n % 50 < 12;
}

// What a frame shows and what the trace says of it. Pictures go by file: a scene entered
// again loads its pictures under new texture ids.
std::string frameRecord(TestGame& t, int frame) {
  std::string record = traceRow(frame, *t.game);
  for (const SpriteDraw& d : t.video.draws) {
    record += " " + t.video.fileOf(d.texture) + "@" + std::to_string(d.x) + "," +
              std::to_string(d.y) + "/" + std::to_string(d.colour);
  }
  return record;
}

std::vector<std::string> playOn(TestGame& t, int from, int count) {
  std::vector<std::string> records;
  for (int n = from; n < from + count; ++n) {
    holdKeysOfFrame(t.input, n);
    t.frames(1);
    records.push_back(frameRecord(t, n));
  }
  return records;
}

// A fight saved mid-way, played on, restored and played again: the frames must repeat exactly.
struct BusyFight {
  const char* name;
  int scene;
  // Brings the fight to the part worth saving in: the maiden's minions answer the enemy board;
  // the final boss's scatter phase draws on the generator, which nothing reseeds there.
  void (*prepare)(Game& game);
};

TEST(GameState, RestoringABusyFightGivesTheSameFramesAsTheRunItCameFrom) {
  const BusyFight fights[] = {
      {"maiden", SCENE_ARENA3, [](Game&) {}},
      {"final boss", SCENE_ARENA4,
       [](Game& game) {
         Boss4& boss = game.ectl.enemiesOf<Boss4>().front();
         boss.phase = 2;
         boss.frames = 190;
         boss.timer2 = 190;
       }},
  };
  for (const BusyFight& fight : fights) {
    SCOPED_TRACE(fight.name);
    TestGame t;
    t.game->gctl.nextScene = fight.scene;
    ASSERT_TRUE(t.start());
    playOn(t, 0, 300);
    fight.prepare(*t.game);
    playOn(t, 300, 30);
    ASSERT_GT(t.game->bctl.totalProjectiles(), 10) << "the fight should be busy when saved";

    const GameState saved = saveGameState(*t.game, t.clock);
    const std::uint64_t savedHash = hashGameState(*t.game, t.clock);
    const std::vector<std::string> uninterrupted = playOn(t, 330, 300);
    EXPECT_NE(hashGameState(*t.game, t.clock), savedHash);

    restoreGameState(*t.game, t.clock, saved);
    EXPECT_EQ(hashGameState(*t.game, t.clock), savedHash);
    const std::vector<std::string> replayed = playOn(t, 330, 300);
    for (size_t i = 0; i < replayed.size(); ++i) {
      ASSERT_EQ(replayed[i], uninterrupted[i]) << "frame " << 330 + i;
    }
  }
}

TEST(GameState, RestoringAcrossASceneChangeBringsTheOldSceneBack) {
  TestGame t;
  ASSERT_TRUE(t.start());
  const GameState title = saveGameState(*t.game, t.clock);
  const std::vector<std::string> first = playOn(t, 0, 30);

  t.game->ectl.removeKind(t.game->gctl.keyEnemyKind());
  playOn(t, 30, 60);
  ASSERT_EQ(t.game->gctl.scene, SCENE_STAGE1);

  restoreGameState(*t.game, t.clock, title);
  EXPECT_EQ(playOn(t, 0, 30), first);
}

bool anyEnemyDying(Game& game) {
  bool dying = false;
  std::apply(
      [&](const auto&... array) {
        ((dying = dying || std::ranges::any_of(array, [](const Enemy& e) { return e.dying; })),
         ...);
      },
      game.ectl.arrays);
  return dying;
}

// The logic-only game skips drawing, so drawing must change nothing: a game that draws and one
// that does not play the same frames, and drawing a frame again leaves its state as it was.
TEST(GameState, DrawingAFrameChangesNothing) {
  bool sawExplosion = false;
  for (const int scene : {SCENE_STAGE1, SCENE_ARENA4, SCENE_ENDING, SCENE_GAME_OVER}) {
    SCOPED_TRACE(scene);
    TestGame drawn;
    TestGame undrawn;
    undrawn.game->drawsFrames = false;
    for (TestGame* t : {&drawn, &undrawn}) {
      t->game->gctl.nextScene = scene;
      ASSERT_TRUE(t->start());
    }
    for (int n = 0; n < 400; ++n) {
      holdKeysOfFrame(drawn.input, n);
      holdKeysOfFrame(undrawn.input, n);
      drawn.frames(1);
      undrawn.frames(1);
      const std::uint64_t hash = hashGameState(*drawn.game, drawn.clock);
      ASSERT_EQ(hashGameState(*undrawn.game, undrawn.clock), hash) << "frame " << n;
      ASSERT_TRUE(drawn.game->gctl.draw());
      ASSERT_EQ(hashGameState(*drawn.game, drawn.clock), hash) << "frame " << n;
      sawExplosion = sawExplosion || anyEnemyDying(*drawn.game);
    }
    EXPECT_TRUE(undrawn.video.draws.empty());
  }
  EXPECT_TRUE(sawExplosion) << "an explosion's end is the drawing's state change most worth seeing";
}

TEST(GameState, HashTellsApartGamesThatDifferOnlyInWhereThePlayerWalked) {
  LogicGame left(1700000000);
  LogicGame right(1700000000);
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(ZELVO_DATA_DIR);
  ASSERT_TRUE(left.start());
  ASSERT_TRUE(right.start());
  std::filesystem::current_path(previous);
  EXPECT_EQ(left.hash(), right.hash());
  for (int n = 0; n < 90; ++n) {
    left.step(n > 60 ? 1 << SLOT_LEFT : 0);
    right.step(n > 60 ? 1 << SLOT_RIGHT : 0);
  }
  EXPECT_NE(left.hash(), right.hash());
  EXPECT_EQ(left.frame(), right.frame());
}

}  // namespace
