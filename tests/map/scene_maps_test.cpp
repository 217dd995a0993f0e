/*
 * Tests the scene map loaders in a scratch folder of block files whose 300 cells each hold one
 * code, so the code found in a 20 by 15 block of the loaded map tells which file filled it. The
 * tests check where files land, what stays when a file is missing, the enemy count each loader
 * places, and the pictures the title and arena maps load.
 */
#include "map/scene_maps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fakes.h"
#include "map/stage_layouts.h"
#include "map_test_support.h"

namespace {

// Each block holds the same code everywhere; this tells the code a whole block holds, or -1.
int blockCode(const TileMap& map, int bx, int by) {
  // Block (bx, by) starts at column bx * 20 and row by * 15, and its top-left cell sets the code
  // every other cell must match.
  const int code = map.cellAt(bx * 20, by * 15);
  for (int j = 0; j < 20; ++j) {
    for (int i = 0; i < 15; ++i) {
      if (map.cellAt(bx * 20 + j, by * 15 + i) != code) return -1;
    }
  }
  return code;
}

struct SceneMapTest : ::testing::Test {
  // Because the scratch folder is the working directory, the loaders read the files each test
  // writes.
  TestGame t;
  ScratchFolder folder;
  Game& game = *t.game;
};

TEST_F(SceneMapTest, StageOneStoresItsGroundBeforeTheSkyFails) {
  // Only ground blocks 1-1 to 1-8 exist. Without sora.txt the load fails, yet block row 1 already
  // holds their code and row 0 stays 0.
  for (int i = 1; i <= 8; ++i) folder.writeBlock("1-" + std::to_string(i) + ".txt", 1);
  Ma1 map;
  EXPECT_FALSE(map.intiClass(game));
  for (int bx = 0; bx < 8; ++bx) {
    EXPECT_EQ(blockCode(map, bx, 1), 1);
    EXPECT_EQ(blockCode(map, bx, 0), 0);
  }
  EXPECT_EQ(game.debugCount, 8 * 300);
  EXPECT_EQ(game.ectl.totalEnemies(), 27) << "enemies are placed before any file is read";

  folder.writeBlock("sora.txt", 0);
  EXPECT_TRUE(map.intiClass(game));
  EXPECT_EQ(game.debugCount, 2 * 8 * 300) << "the wall counter is never reset";
}

TEST_F(SceneMapTest, StageTwoReadsTheBlockBeyondItsGridAndKeepsNoneOfIt) {
  std::map<std::string, int> codes;
  for (const BlockFile& block : stage2Files()) codes[block.file] = 10 + codes.size();
  for (const auto& [file, code] : codes) folder.writeBlock(file, code);
  Ma2 map;
  ASSERT_TRUE(map.intiClass(game));
  EXPECT_EQ(blockCode(map, 6, 0), codes["2-17.txt"]);
  EXPECT_EQ(blockCode(map, 4, 3), codes["2-10.txt"]);
  EXPECT_EQ(blockCode(map, 6, 4), codes["jimen.txt"]);
  // The load needs 2-18.txt, as its removal below shows, yet none of its code reaches the map.
  for (int code : map.cells) ASSERT_NE(code, codes["2-18.txt"]);
  EXPECT_EQ(game.ectl.totalEnemies(), 39);

  folder.remove("2-18.txt");
  EXPECT_FALSE(map.intiClass(game));
}

TEST_F(SceneMapTest, StageThreeLoadsEveryBlockInItsOrder) {
  std::map<std::string, int> uses;
  for (const BlockFile& block : stage3Files()) ++uses[block.file];
  EXPECT_EQ(stage3Files().size(), 165u);
  EXPECT_EQ(uses["jimen.txt"], 128);
  EXPECT_EQ(uses["3.txt"], 10);
  for (int n = 1; n <= 27; ++n) {
    // Names below 10 take a leading zero, and file n gets code 100 + n, so 3-01 holds 101 and 3-27
    // holds 127.
    const std::string file = (n < 10 ? "3-0" : "3-") + std::to_string(n) + ".txt";
    EXPECT_EQ(uses[file], 1) << file;
    folder.writeBlock(file, 100 + n);
  }
  folder.writeBlock("jimen.txt", 2);
  folder.writeBlock("3.txt", 3);

  Ma3 map;
  ASSERT_TRUE(map.intiClass(game));
  EXPECT_EQ(blockCode(map, 0, 0), 3);
  EXPECT_EQ(blockCode(map, 0, 10), 101);
  EXPECT_EQ(blockCode(map, 5, 10), 108);
  EXPECT_EQ(blockCode(map, 14, 1), 127);
  EXPECT_EQ(blockCode(map, 12, 2), 2);
  EXPECT_EQ(game.ectl.totalEnemies(), 91);

  // Block 5 of the bottom row comes after all of it but blocks 6 and 5 of the last row.
  folder.remove("3-05.txt");
  // A new map is needed because the first already holds every block. Here blocks 4 to 14 of row 10
  // stay 0, while block 3 holds 3-04's 104.
  Ma3 fresh;
  EXPECT_FALSE(fresh.intiClass(game));
  for (int bx = 4; bx < 15; ++bx) EXPECT_EQ(blockCode(fresh, bx, 10), 0) << bx;
  EXPECT_EQ(blockCode(fresh, 3, 10), 104);
  EXPECT_EQ(blockCode(fresh, 14, 9), 2);
}

TEST_F(SceneMapTest, TitleAndArenasReadOneBlockEachWithTheirPictures) {
  struct Case {
    const char* file;
    const char* background;
    // Captureless lambdas convert to this pointer and cast the map back to its own type, since the
    // title loader is intiClass and the arenas' is initClass.
    bool (*init)(Game&, TileMap&);
  } cases[] = {
      {"s1.txt", "title.png",
       [](Game& g, TileMap& m) { return static_cast<Ma0&>(m).intiClass(g); }},
      {"boss1.txt", "haikei3.png",
       [](Game& g, TileMap& m) { return static_cast<MaB1&>(m).initClass(g); }},
      {"Boss2.txt", "haikei3.png",
       [](Game& g, TileMap& m) { return static_cast<MaB2&>(m).initClass(g); }},
      {"Boss3.txt", "haikei3.png",
       [](Game& g, TileMap& m) { return static_cast<MaB3&>(m).initClass(g); }},
      {"Boss4.txt", "haikei3.png",
       [](Game& g, TileMap& m) { return static_cast<MaB4&>(m).initClass(g); }},
  };
  Ma0 title;
  MaB1 arena1;
  MaB2 arena2;
  MaB3 arena3;
  MaB4 arena4;
  TileMap* maps[] = {&title, &arena1, &arena2, &arena3, &arena4};
  for (size_t i = 0; i < std::size(cases); ++i) {
    TileMap& map = *maps[i];
    map.setPosition(50, 50);
    // The load fails with the file absent, yet the view set to (50, 50) just before is already
    // back at 0.
    EXPECT_FALSE(cases[i].init(game, map)) << cases[i].file << " is missing";
    EXPECT_EQ(map.getX(), 0) << "the view goes home first";

    folder.writeBlock(cases[i].file, 1);
    t.video.loaded.clear();
    ASSERT_TRUE(cases[i].init(game, map)) << cases[i].file;
    EXPECT_EQ(blockCode(map, 0, 0), 1);
    EXPECT_EQ(t.video.loaded, (std::vector<std::string>{cases[i].background, "Wall1.png"}));
    map.release(game);

    // With Wall1.png unavailable the load fails and the cleared cell stays 0, so the block is read
    // only after the pictures load.
    t.video.missing = {"Wall1.png"};
    setCell(map, 0, 0, 0);
    EXPECT_FALSE(cases[i].init(game, map));
    EXPECT_EQ(map.cellAt(0, 0), 0) << "no block is read without pictures";
    t.video.missing.clear();
  }
  EXPECT_EQ(game.ectl.totalEnemies(), 0);
}

TEST(StageLayouts, EveryEnemyIsListedOnce) {
  // These counts match the totals each stage loader placed above.
  EXPECT_EQ(stage1Enemies().size(), 27u);
  EXPECT_EQ(stage2Enemies().size(), 39u);
  EXPECT_EQ(stage3Enemies().size(), 91u);
  const EnemyPlacement& tower = stage3Enemies()[35 + 13];
  EXPECT_EQ(tower.tileX, 208);
  EXPECT_EQ(tower.tileY, 58);
  EXPECT_EQ(tower.kind, 12);
  EXPECT_EQ(stage3Enemies().back().tileX, 222);
  EXPECT_EQ(stage2Enemies()[17].tileX, 36);
  EXPECT_EQ(stage2Enemies()[17].tileY, 54);
}

}  // namespace
