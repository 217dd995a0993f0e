#include "levels/level_check.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <tuple>

#include "enemy/enemy_settings.h"
#include "levels/reach.h"
#include "map/scene_maps.h"
#include "map/stage_layouts.h"

namespace {

using reach::Cell;

std::string at(Cell cell) {
  return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")";
}

// A drop the player goes down before the stage's route turns sideways: the columns and rows
// it spans, and the row of its foot.
struct Shaft {
  int firstColumn, lastColumn;
  int topRow, footRow;
};

struct Stage {
  int number;
  const char* name;
  std::function<std::unique_ptr<TileMap>()> makeMap;
  std::span<const BlockFile> (*files)();
  std::span<const EnemyPlacement> (*enemies)();
  Cell gate;
  // Stage 1 is two screens tall: its view settles at the map's foot.
  bool viewFollowsDown;
  std::optional<Shaft> shaft;
};

const Stage kStages[] = {
    {1,
     "stage 1",
     [] { return std::make_unique<Ma1>(); },
     stage1Files,
     stage1Enemies,
     {145, 26},
     false,
     std::nullopt},
    {2,
     "stage 2",
     [] { return std::make_unique<Ma2>(); },
     stage2Files,
     stage2Enemies,
     {137, 9},
     true,
     std::nullopt},
    {3,
     "stage 3",
     [] { return std::make_unique<Ma3>(); },
     stage3Files,
     stage3Enemies,
     {295, 17},
     true,
     Shaft{0, 19, 0, 150}},
};

// The player falls in at the top of the map.
constexpr Cell kStart = {5, 0};
// The view stops following downwards six cells above the map's foot: a player on a floor
// less than three cells above the foot is drawn at the screen's edge, the floor unseen.
constexpr int kRowsBelowTheView = 3;

bool insideMap(const TileMap& map, Cell cell) {
  return cell.first >= 0 && cell.first < map.shape().columns && cell.second >= 0 &&
         cell.second < map.shape().rows;
}

void checkStartCells(const Stage& stage, const TileMap& map, std::vector<std::string>& faults) {
  for (const EnemyPlacement& e : stage.enemies()) {
    // One of stage 2's turrets starts below the map and never shows.
    if (!insideMap(map, {e.tileX, e.tileY})) continue;
    const std::string who = std::string(stage.name) + ": kind " + std::to_string(e.kind) + " at " +
                            at({e.tileX, e.tileY});
    const std::vector<Cell> cells = startCells(e);
    const auto buried = std::find_if(cells.begin(), cells.end(), [&map](Cell cell) {
      return !reach::isFree(map, cell.first, cell.second);
    });
    if (buried != cells.end()) {
      faults.push_back(who + " starts inside rock at " + at(*buried));
      continue;
    }
    if (enemySettings(e.kind).moveMode != MODE_FALLING) continue;
    int bottom = 0;
    for (const Cell& cell : cells) bottom = std::max(bottom, cell.second);
    bool ground = false;
    for (const Cell& cell : cells) {
      for (int r = bottom + 1; r < map.shape().rows; ++r)
        ground = ground || map.cellAt(cell.first, r);
    }
    if (!ground) faults.push_back(who + " has no ground below");
  }
}

// A free cell walled in on all four sides is a missing brick, unless an enemy lives there.
// Blocks drawn from one file share their dens: the rock of every solid block holds the
// pockets of the enemies that live in any of them.
void checkHollows(const Stage& stage, const TileMap& map, std::vector<std::string>& faults) {
  std::map<Cell, std::string> fileOfBlock;
  for (const BlockFile& block : stage.files()) fileOfBlock[{block.bx, block.by}] = block.file;
  const auto denKey = [&fileOfBlock](Cell cell) {
    const auto [c, r] = cell;
    return std::tuple{fileOfBlock[{c / kBlockColumns, r / kBlockRows}], c % kBlockColumns,
                      r % kBlockRows};
  };
  std::set<std::tuple<std::string, int, int>> dens;
  for (const Stage& other : kStages) {
    for (const EnemyPlacement& e : other.enemies()) {
      for (const BlockFile& block : other.files()) {
        for (const Cell& cell : startCells(e)) {
          if (cell.first / kBlockColumns == block.bx && cell.second / kBlockRows == block.by) {
            dens.insert({block.file, cell.first % kBlockColumns, cell.second % kBlockRows});
          }
        }
      }
    }
  }
  const auto wall = [&map](int c, int r) { return insideMap(map, {c, r}) && map.cellAt(c, r); };
  for (int c = 0; c < map.shape().columns; ++c) {
    for (int r = 0; r < map.shape().rows; ++r) {
      if (map.cellAt(c, r) || dens.count(denKey({c, r}))) continue;
      if (wall(c - 1, r) && wall(c + 1, r) && wall(c, r - 1) && wall(c, r + 1)) {
        faults.push_back(std::string(stage.name) + ": a lone missing brick at " + at({c, r}));
      }
    }
  }
}

void checkGate(const Stage& stage, const TileMap& map, const std::set<Cell>& reached,
               std::vector<std::string>& faults) {
  const auto [gateX, gateY] = stage.gate;
  // The gate falls onto the ground; the player must get next to it.
  std::optional<int> floorRow;
  for (int r = gateY; r < map.shape().rows && !floorRow; ++r) {
    if (map.cellAt(gateX, r + 2) || map.cellAt(gateX + 1, r + 2)) floorRow = r + 1;
  }
  if (!floorRow) {
    faults.push_back(std::string(stage.name) + ": the gate at " + at(stage.gate) +
                     " has no ground");
    return;
  }
  for (int c = gateX - 2; c <= gateX + 3; ++c) {
    if (reached.count({c, *floorRow})) return;
  }
  faults.push_back(std::string(stage.name) + ": the gate at " + at(stage.gate) +
                   " cannot be reached");
}

void checkView(const Stage& stage, const TileMap& map, const std::set<Cell>& reached,
               std::vector<std::string>& faults) {
  for (const Cell& cell : reached) {
    if (cell.second + 1 > map.shape().rows - kRowsBelowTheView) {
      faults.push_back(std::string(stage.name) + ": the player can stand at " + at(cell) +
                       ", below the view");
      return;
    }
  }
}

// Where a player holding one direction goes next from a standing place: a walk when the way is
// open, else a jump that way; nothing when a wall stops both.
std::optional<Cell> heldMove(const TileMap& map, Cell from, int direction) {
  const auto [c, r] = from;
  if (reach::isFree(map, c + direction, r)) return reach::landing(map, c + direction, r);
  for (const Cell& to : reach::moves(map, from)) {
    if ((to.first - c) * direction > 0) return to;
  }
  return std::nullopt;
}

// Falling or walking down a shaft must not strand a player on a ledge: from every place to
// stand in it, holding either direction leads on down to its foot.
void checkShaft(const Stage& stage, const TileMap& map, std::vector<std::string>& faults) {
  const Shaft& shaft = *stage.shaft;
  for (int c = shaft.firstColumn; c <= shaft.lastColumn; ++c) {
    for (int r = shaft.topRow; r < shaft.footRow; ++r) {
      if (!reach::isFree(map, c, r) || !map.cellAt(c, r + 1)) continue;
      for (int direction : {-1, 1}) {
        std::optional<Cell> here = Cell{c, r};
        std::set<Cell> seen;
        while (here && here->second < shaft.footRow && seen.insert(*here).second) {
          here = heldMove(map, *here, direction);
        }
        if (here && here->second >= shaft.footRow) continue;
        faults.push_back(std::string(stage.name) + ": a player holding " +
                         (direction > 0 ? "right" : "left") + " on " + at({c, r}) +
                         " is stuck in the shaft");
      }
    }
  }
}

}  // namespace

std::vector<reach::Cell> startCells(const EnemyPlacement& e) {
  const EnemySettings& s = enemySettings(e.kind);
  std::vector<reach::Cell> cells;
  for (int c = e.tileX; c <= (e.tileX * kCellSize + s.width - 1) / kCellSize; ++c) {
    for (int r = e.tileY; r <= (e.tileY * kCellSize + s.height - 1) / kCellSize; ++r) {
      cells.push_back({c, r});
    }
  }
  return cells;
}

std::vector<std::string> levelFaults() {
  std::vector<std::string> faults;
  for (const Stage& stage : kStages) {
    const std::unique_ptr<TileMap> map = stage.makeMap();
    bool loaded = true;
    for (const BlockFile& block : stage.files()) {
      if (!map->loadScreen(block.file, block.bx, block.by)) {
        faults.push_back(std::string(stage.name) + ": cannot read " + block.file);
        loaded = false;
      }
    }
    if (!loaded) continue;
    checkStartCells(stage, *map, faults);
    checkHollows(stage, *map, faults);
    const std::set<Cell> reached = reach::reachableFrom(*map, kStart);
    checkGate(stage, *map, reached, faults);
    if (stage.viewFollowsDown) checkView(stage, *map, reached, faults);
    if (stage.shaft) checkShaft(stage, *map, faults);
  }
  return faults;
}

std::string enemyDens() {
  std::string text;
  for (const Stage& stage : kStages) {
    for (const EnemyPlacement& e : stage.enemies()) {
      for (const auto& [c, r] : startCells(e)) {
        text +=
            std::to_string(stage.number) + " " + std::to_string(c) + " " + std::to_string(r) + "\n";
      }
    }
  }
  return text;
}
