/*
 * Builds a game with a data folder of its own: every data file is linked in except the named maps,
 * which are written out as text instead. The game then starts in the chosen scene. The title scene
 * has its enemies replaced by one of kind 13 placed in the pen.
 */
#include "player_world.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPenColumn = 16;
constexpr int kPenFloorRow = 5;

// A map text is 15 rows of 20 cells, with "1 " or "0 " for each cell and a line break after each
// row.
std::string block(const std::function<bool(int column, int row)>& solid) {
  std::string text;
  for (int row = 0; row < 15; ++row) {
    for (int column = 0; column < 20; ++column) text += solid(column, row) ? "1 " : "0 ";
    text += "\n";
  }
  return text;
}

}  // namespace

std::string blockWithFloor(int floorRow) {
  // A floor row of −1 matches no row, so the block is all empty.
  return block([floorRow](int, int row) { return row == floorRow; });
}

std::string titleWithPen() {
  // The bottom row is floor, row 5 from column 16 to the right edge is the pen's ledge, and column
  // 16 of row 4 is a one-cell post at its left end.
  return block([](int column, int row) {
    return row == 14 || (row == kPenFloorRow && column >= kPenColumn) ||
           (row == kPenFloorRow - 1 && column == kPenColumn);
  });
}

PlayerWorld::PlayerWorld(int scene, const std::map<std::string, std::string>& maps) {
  folder_ = freshFolder("player");
  for (const fs::directory_entry& entry : fs::directory_iterator(ZELVO_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    // Replaced names get no link, so the ofstream below writes a file of its own there.
    if (maps.count(name) == 0) fs::create_symlink(entry.path(), folder_ / name);
  }
  for (const auto& [name, text] : maps) std::ofstream(folder_ / name) << text;
  // The scene must be chosen before start.
  test.game->gctl.nextScene = scene;
  EXPECT_TRUE(test.start(folder_.string()));
  if (scene == 0) {
    test.game->ectl.clearEnemies();
    // Placed one column right of the post and three rows above the pen's floor row.
    test.game->placeEnemy(kPenColumn + 1, kPenFloorRow - 3, 13);
  }
}

PlayerWorld::~PlayerWorld() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(folder_, ignored);
}

void PlayerWorld::keys(std::initializer_list<int> down) {
  for (bool& held : test.input.held) held = false;
  for (int slot : down) test.input.held[slot] = true;
}

void PlayerWorld::land() {
  keys({});
  // Gives up after 200 frames, and the assertion then fails the test.
  for (int frame = 0; frame < 200 && player().moveMode != MODE_GROUND; ++frame) frames(1);
  ASSERT_EQ(player().moveMode, MODE_GROUND);
}

std::string PlayerWorld::pictureFile() const {
  const TextureSlot* picture = test.game->player.picture;
  // With no picture, the empty string is returned.
  return picture ? test.video.fileOf(picture->id) : "";
}
