/*
 * Builds the data folder the boss tests share, and the steps they use to drive a game. The folder
 * links every file of the real data folder but replaces the four boss arena maps with generated
 * one-screen maps. A test enters a scene from it, runs enemy updates alone, fixes the first random
 * draw through the clock and places the player.
 */
#include "boss_fixture.h"

#include <filesystem>
#include <fstream>

#include "test_folder.h"

namespace fs = std::filesystem;

std::string BossTest::dataDir;

namespace {
enum class Furniture { Walls, Platforms, Bare };

// One screen: the floor on row 14, and walls in columns 0 and 19 or four platforms.
std::string arena(Furniture furniture) {
  // Two cells under each spot the maiden stands on.
  const auto platform = [](int row, int column) {
    return (row == 4 && (column == 10 || column == 11)) ||
           (row == 8 && (column == 4 || column == 5 || column == 16 || column == 17)) ||
           (row == 11 && (column == 10 || column == 11));
  };
  std::string text;
  for (int row = 0; row < 15; ++row) {
    for (int column = 0; column < 20; ++column) {
      bool wall = row == 14;
      if (furniture == Furniture::Walls) wall = wall || column == 0 || column == 19;
      if (furniture == Furniture::Platforms) wall = wall || platform(row, column);
      // Cells are written as 0 or 1 followed by a space, twenty to a line and fifteen lines.
      text += wall ? "1 " : "0 ";
    }
    text += "\n";
  }
  return text;
}
}  // namespace

void BossTest::SetUpTestSuite() {
  const fs::path dir = freshFolder("bosses");
  for (const fs::directory_entry& entry : fs::directory_iterator(ZELVO_DATA_DIR)) {
    fs::create_symlink(entry.path(), dir / entry.path().filename());
  }
  const std::pair<const char*, Furniture> arenas[] = {{"boss1.txt", Furniture::Walls},
                                                      {"Boss2.txt", Furniture::Walls},
                                                      {"Boss3.txt", Furniture::Platforms},
                                                      {"Boss4.txt", Furniture::Bare}};
  for (const auto& [file, furniture] : arenas) {
    // The link to the real map is removed first, so the write makes a new file in this folder
    // instead of writing through the link into the real data.
    fs::remove(dir / file);
    std::ofstream(dir / file) << arena(furniture);
  }
  dataDir = dir.string();
}

void BossTest::TearDownTestSuite() {
  fs::remove_all(dataDir);
}

void BossTest::enter(int scene) {
  testGame.game->gctl.nextScene = scene;
  // A failed ASSERT here returns only from enter; the calling test goes on unless it checks for
  // the failure.
  ASSERT_TRUE(testGame.start(dataDir));
  Game& g = game();
  g.scrollX = 0;
  g.scrollY = 0;
  g.mapTilesWide = g.gctl.mapWidthTiles();
  g.mapTilesHigh = g.gctl.mapHeightTiles();
}

void BossTest::enemyFrames(int n) {
  for (int i = 0; i < n; ++i) game().ectl.update();
}

void BossTest::drawFirst(int modulus, int value) {
  // Counts up from a fixed second until a fresh generator seeded with it draws value first, modulo
  // modulus. The loop has no bound, so value must be below modulus.
  for (std::int64_t second = 1700000000;; ++second) {
    Random random;
    random.seed(static_cast<std::uint32_t>(second));
    if (random.next() % modulus == value) {
      testGame.clock = VirtualClock(second);
      return;
    }
  }
}

void BossTest::putPlayer(double x, double y, double vx) {
  MotionRecord& player = game().player.motion;
  player.x = x;
  player.y = y;
  player.vx = vx;
  // A fixed 20 by 32 box, the same size as playerAt in the enemy fixture.
  player.width = 20;
  player.height = 32;
}
