/*
 * Builds a data folder in which every stage 1 block is one test block, and the helpers the
 * ordinary-enemy tests use. These are a fresh game in stage 1 with no enemies and no scroll, a
 * whole enemy frame of update, animate and draw, and a count of the sound effects played.
 */
#include "enemy_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/gctl.h"
#include "map/stage_layouts.h"
#include "test_folder.h"

namespace fs = std::filesystem;

std::string EnemyTest::dataDir;

namespace {
std::string testBlock() {
  std::string text;
  for (int row = 0; row < 15; ++row) {
    for (int column = 0; column < 20; ++column) {
      const bool floor = row == 14 && column != 15 && column != 16;
      const bool bump = column == 10 && (row == 12 || row == 13);
      text += floor || bump ? "1 " : "0 ";
    }
    text += "\n";
  }
  return text;
}
}  // namespace

void EnemyTest::SetUpTestSuite() {
  const fs::path dir = freshFolder("enemies");
  for (const fs::directory_entry& entry : fs::directory_iterator(ZELVO_DATA_DIR)) {
    fs::create_symlink(entry.path(), dir / entry.path().filename());
  }
  for (const BlockFile& block : stage1Files()) {
    // The link is removed first, so the write makes a new file here instead of going through the
    // link into the real data.
    fs::remove(dir / block.file);
    std::ofstream(dir / block.file) << testBlock();
  }
  dataDir = dir.string();
}

void EnemyTest::SetUp() {
  testGame.game->gctl.nextScene = SCENE_STAGE1;
  ASSERT_TRUE(testGame.start(dataDir));
  Game& g = game();
  // Clearing the enemies the stage placed at start means each test counts only those it places
  // itself.
  g.ectl.clearEnemies();
  g.scrollX = 0;
  g.scrollY = 0;
  g.mapTilesWide = g.gctl.mapWidthTiles();
  g.mapTilesHigh = g.gctl.mapHeightTiles();
}

void EnemyTest::enemyFrame() {
  game().ectl.update();
  // Animation runs between update and draw, so the draw shows the picture chosen for this frame's
  // state.
  game().ectl.animate();
  game().dx2d.bigen();
  game().ectl.draw();
  game().dx2d.present();
}

int EnemyTest::effectsPlayed() const {
  return static_cast<int>(
      std::count_if(testGame.audio.events.begin(), testGame.audio.events.end(),
                    [](const std::string& event) { return event.rfind("effect ", 0) == 0; }));
}

MotionRecord playerAt(double x, double y, double vx) {
  MotionRecord player;
  player.x = x;
  player.y = y;
  player.vx = vx;
  player.width = 20;
  player.height = 32;
  return player;
}
