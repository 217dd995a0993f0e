#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/integer_reader.h"
#include "enemy/enemy_settings.h"
#include "fakes.h"
#include "levels/level_check.h"
#include "levels/reach.h"
#include "map/scene_maps.h"
#include "map/stage_layouts.h"
#include "media/input_device.h"

// The shipped levels, read from their sources, must be playable.
namespace {

const std::filesystem::path kLevels = std::filesystem::path(ZELVO_FIXTURES) / "../../assets/maps";
using reach::Cell;

using reach::isFree;
using reach::kJumpRows;
using reach::landing;

std::set<Cell> reachableFromStart(const TileMap& map) {
  return reach::reachableFrom(map, {5, 0});
}

// A walking enemy starts in free cells and has ground somewhere below its box.
void expectStandsAboveGround(const TileMap& map, int tileX, int tileY, int kind) {
  const std::vector<Cell> cells = startCells({tileX, tileY, kind});
  int bottom = 0;
  for (const auto& [c, r] : cells) {
    EXPECT_TRUE(isFree(map, c, r))
        << "kind " << kind << " at (" << tileX << ", " << tileY << ") starts in a wall";
    bottom = std::max(bottom, r);
  }
  bool ground = false;
  for (const auto& [c, r] : cells) {
    for (int below = bottom + 1; below < map.shape().rows; ++below) {
      ground = ground || map.cellAt(c, below) != 0;
    }
  }
  EXPECT_TRUE(ground) << "kind " << kind << " at (" << tileX << ", " << tileY
                      << ") has nothing below";
}

// Where a full jump of the player's machine lands when it holds one direction throughout,
// run with the entity's own gravity and map resolution. It starts at the edge of the standing
// cell that faces the jump.
struct Landing {
  double x, y;
};

std::optional<Landing> jumpFrom(const TileMap& map, Cell from, int direction) {
  SpriteEntity machine;
  machine.width = 20;
  machine.height = 32;
  machine.jumpTimer.power = 16;
  machine.x = from.first * 32 + (direction > 0 ? 32 - machine.width : 0);
  machine.y = from.second * 32;
  machine.moveMode = machine.jumpTimer.start(machine.vy, false);
  machine.vx = 2 * direction;
  int framesOnGround = 0;
  for (int frame = 0; frame < 240; ++frame) {
    machine.resolveWith([&map](const MotionRecord& m) { return map.collide(m); });
    // A snap onto a ledge's corner that leaves no ground below does not count.
    framesOnGround = machine.moveMode == MODE_GROUND ? framesOnGround + 1 : 0;
    if (framesOnGround == 2) return Landing{machine.x, machine.y};
    if (machine.moveMode == MODE_GROUND) machine.checkGround();
    if (machine.moveMode == MODE_RISING) machine.jumpStep();
    if (machine.moveMode == MODE_FALLING) machine.fallStep();
    machine.vy = std::clamp(machine.vy, -16.0, 16.0);
    machine.x += machine.vx;
    machine.y += machine.vy;
    machine.vx = machine.moveMode == MODE_GROUND ? 0 : 2 * direction;
    if (machine.moveMode == MODE_RISING && machine.vy > 0) {
      machine.moveMode = machine.fallTimer.start(false);
    }
  }
  return std::nullopt;
}

struct LevelTest : ::testing::Test {
  LevelTest() { std::filesystem::current_path(kLevels); }
  TestGame t;  // restores the working folder when done
  Game& game = *t.game;
};

TEST_F(LevelTest, EveryBlockHoldsThreeHundredWallOrSpaceCells) {
  std::set<std::string> files = {"boss1.txt", "Boss2.txt", "Boss3.txt", "Boss4.txt"};
  for (auto list : {titleFiles(), stage1Files(), stage2Files(), stage3Files()}) {
    for (const BlockFile& block : list) files.insert(block.file);
  }
  EXPECT_EQ(files.size(), 61u);
  for (const std::string& file : files) {
    std::ifstream in(file);
    ASSERT_TRUE(in.good()) << file;
    const std::vector<int> cells = readIntegers(in, 301);
    EXPECT_EQ(cells.size(), 300u) << file;
    for (int code : cells) ASSERT_TRUE(code == 0 || code == 1) << file;
  }
}

TEST_F(LevelTest, TheShippedStagesPassTheLevelCheck) {
  const std::vector<std::string> faults = levelFaults();
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// The check reads the folder it is run in: a copy of the levels, spoiled one way at a time.
struct SpoiledLevels : LevelTest {
  SpoiledLevels() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(kLevels)) {
      std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    std::filesystem::current_path(folder);
  }
  ~SpoiledLevels() override { std::filesystem::remove_all(folder); }

  // Sets cell (c, r) of a block file.
  void setCell(const std::string& file, int c, int r, int code) {
    std::ifstream in(file);
    std::vector<int> cells = readIntegers(in, kBlockColumns * kBlockRows);
    in.close();
    cells[static_cast<size_t>(r) * kBlockColumns + c] = code;
    std::ofstream out(file);
    for (size_t i = 0; i < cells.size(); ++i) {
      out << cells[i] << ((i + 1) % kBlockColumns ? " " : "\n");
    }
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("zelvo_levels_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
};

bool mentions(const std::vector<std::string>& faults, const std::string& text) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const std::string& f) { return f.find(text) != std::string::npos; });
}

TEST_F(SpoiledLevels, ABuriedEnemyALoneHoleAndALedgeThatStrandsAreNamed) {
  // Stage 3's chaser at (236, 56) lives in block 3-22 at (16, 11).
  setCell("3-22.txt", 16, 11, 1);
  // A brick missing from the solid ground, here where it fills stage 2's block (0, 1).
  setCell("jimen.txt", 10, 7, 0);
  // A ledge against the shaft's right wall: whoever lands on it holding right stays.
  setCell("3.txt", 8, 11, 1);
  const std::vector<std::string> faults = levelFaults();
  EXPECT_TRUE(mentions(faults, "stage 3: kind 5 at (236, 56) starts inside rock"));
  EXPECT_TRUE(mentions(faults, "stage 2: a lone missing brick at (10, 22)"));
  EXPECT_TRUE(mentions(faults, "stage 3: a player holding right on (8, 10) is stuck in the shaft"));
}

TEST_F(SpoiledLevels, AMissingBlockFileIsNamed) {
  std::filesystem::remove("2-05.txt");
  EXPECT_TRUE(mentions(levelFaults(), "stage 2: cannot read 2-05.txt"));
}

struct Jump {
  Cell from;
  int direction;
  Cell to;
};

void expectLandings(const TileMap& map, const std::vector<Jump>& jumps) {
  for (const Jump& jump : jumps) {
    const std::optional<Landing> end = jumpFrom(map, jump.from, jump.direction);
    ASSERT_TRUE(end.has_value());
    const bool onTarget = end->y == jump.to.second * 32 && end->x < (jump.to.first + 1) * 32 &&
                          end->x + 20 > jump.to.first * 32;
    EXPECT_TRUE(onTarget) << "jump from (" << jump.from.first << ", " << jump.from.second
                          << ") lands at (" << end->x << ", " << end->y << ")";
  }
}

// Every room that climbs to a door in its ceiling: the jumps from its floor up the platforms
// and through the door, each holding one direction, land where the next one starts.
TEST_F(LevelTest, EveryClimbCanBeJumpedWithTheMachinesOwnMotion) {
  Ma2 stage2;
  Ma3 stage3;
  ASSERT_TRUE(stage2.intiClass(game));
  ASSERT_TRUE(stage3.intiClass(game));
  struct Climb {
    const TileMap& map;
    int bx, by;
    int column;  // where the climb starts on the floor
    int door;    // +1: the ceiling door lies right of that column, -1: left
    // A bottom-row room's thicker floor makes its lowest side platform a step, which the player
    // jumps onto from beside it, clear of the platform above the climb's column.
    bool thickFloor = false;
  } climbs[] = {
      {stage2, 4, 4, 7, 1, true}, {stage2, 3, 3, 6, 1},        {stage2, 5, 2, 11, 1},
      {stage2, 5, 1, 11, 1},      {stage3, 4, 10, 7, 1, true}, {stage3, 8, 10, 7, 1, true},
      {stage3, 9, 8, 7, 1},       {stage3, 9, 7, 7, 1},        {stage3, 9, 6, 7, 1},
      {stage3, 10, 5, 11, 1},     {stage3, 11, 4, 5, 1},       {stage3, 11, 3, 12, -1},
      {stage3, 11, 2, 12, -1},
  };
  for (const Climb& climb : climbs) {
    SCOPED_TRACE("room (" + std::to_string(climb.bx) + ", " + std::to_string(climb.by) + ")");
    const int a = climb.bx * 20 + climb.column;
    const int top = climb.by * 15;
    const int side = -climb.door;
    const Jump fromFloor = climb.thickFloor
                               ? Jump{{a + side, top + 11}, side, {a + 3 * side, top + 10}}
                               : Jump{{a, top + 13}, side, {a + 2 * side, top + 10}};
    expectLandings(climb.map, {
                                  fromFloor,
                                  {{a + 2 * side, top + 10}, climb.door, {a, top + 7}},
                                  {{a, top + 7}, side, {a + 2 * side, top + 4}},
                                  {{a + 2 * side, top + 4}, climb.door, {a, top + 1}},
                                  {{a + 2 * climb.door, top + 1}, side, {a, top - 2}},
                              });
  }
}

TEST_F(LevelTest, TitleAndArenasHoldTheirTargetsAndThePlayer) {
  Ma0 title;
  MaB1 arena1;
  MaB2 arena2;
  MaB3 arena3;
  MaB4 arena4;
  struct Case {
    TileMap& map;
    bool loaded;
    int tileX, tileY, kind;
  } cases[] = {
      {title, title.intiClass(game), 3, 0, 13},    {arena1, arena1.initClass(game), 8, 4, 18},
      {arena2, arena2.initClass(game), 16, 8, 21}, {arena3, arena3.initClass(game), 16, 5, 19},
      {arena4, arena4.initClass(game), 10, 0, 22},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.loaded);
    expectStandsAboveGround(c.map, c.tileX, c.tileY, c.kind);
    EXPECT_TRUE(landing(c.map, 5, 0).has_value()) << "the player falls onto a floor";
    EXPECT_GT(reachableFromStart(c.map).size(), 10u);
  }
}

// A stage played by the game itself, with its enemies but the gate taken away: the machine is put
// on chosen cells and driven with the keys.
class StageRun {
 public:
  explicit StageRun(int scene) : scene_(scene) {
    t_.game->gctl.nextScene = scene;
    EXPECT_TRUE(t_.start());
    hold({});
    for (int frame = 0; frame < 600 && player().moveMode != MODE_GROUND; ++frame) t_.frames(1);
    EXPECT_EQ(player().moveMode, MODE_GROUND);
    // The gate stays: the stage ends when it goes.
    for (int kind = 2; kind <= 22; ++kind) t_.game->ectl.removeKind(kind);
  }

  const TileMap& map() { return stageMap(); }
  Player& player() { return t_.game->player; }
  RecordingVideo& video() { return t_.video; }
  int scene() const { return t_.game->gctl.scene; }
  void frames(int n) { t_.frames(n); }
  void hold(std::initializer_list<int> down) {
    for (bool& held : t_.input.held) held = false;
    for (int slot : down) t_.input.held[slot] = true;
  }

  // Stands the machine still on `spot`, flush with the side of the cell that `direction` faces,
  // with the view where walking there would have brought it across and where it is up and down.
  void standAt(Cell spot, int direction) {
    hold({});
    frames(2);
    Player& p = player();
    p.x = direction > 0 ? (spot.first + 1) * 32 - p.width : spot.first * 32;
    p.y = spot.second * 32;
    p.vx = p.vy = 0;
    p.moveMode = MODE_GROUND;
    stageMap().setPosition(std::max(1.0, p.x - 320), -1);
    frames(1);
  }

 private:
  TileMap& stageMap() {
    GCtl& gctl = t_.game->gctl;
    return scene_ == 1   ? static_cast<TileMap&>(gctl.ma1)
           : scene_ == 2 ? static_cast<TileMap&>(gctl.ma2)
                         : gctl.ma3;
  }

  TestGame t_;
  int scene_;
};

int towards(int direction) {
  return direction > 0 ? SLOT_RIGHT : SLOT_LEFT;
}

// Where the machine stands again after a jump pressed while walking into the wall beside it.
std::optional<Landing> jumpIntoWall(StageRun& run, Cell spot, int direction) {
  run.standAt(spot, direction);
  run.hold({towards(direction)});
  run.frames(3);
  run.hold({towards(direction), SLOT_B1});
  bool airborne = false;
  int still = 0;
  for (int frame = 0; frame < 240; ++frame) {
    run.frames(1);
    const Player& p = run.player();
    airborne = airborne || p.moveMode != MODE_GROUND;
    still = airborne && p.moveMode == MODE_GROUND ? still + 1 : 0;
    if (still == 2) return Landing{p.x, p.y};
  }
  return std::nullopt;
}

// The walls a jump could clear (up to three cells) beside the places the route stands on,
// whose tops the route also stands on. A place with no headroom is a tunnel, where no jump
// goes up.
struct WallFace {
  Cell spot;
  int direction;
};

std::vector<WallFace> lowWallsOfTheRoute(const TileMap& map) {
  const std::set<Cell> reached = reachableFromStart(map);
  std::vector<WallFace> walls;
  for (const auto& [c, r] : reached) {
    if (map.cellAt(c, r - 1) != 0) continue;
    for (int d : {-1, 1}) {
      const int wall = c + d;
      if (wall < 0 || wall >= map.shape().columns || map.cellAt(wall, r) == 0) continue;
      int top = r;
      while (top >= 0 && map.cellAt(wall, top) != 0) --top;
      if (r - top <= kJumpRows && reached.count({wall, top})) walls.push_back({{c, r}, d});
    }
  }
  return walls;
}

// A jump made while walking into a wall two cells high meets the upper cell as a ceiling, so
// the routes climb in one-cell steps: from flush against any wall of the route, holding the
// direction and pressing jump lands on it or beyond.
TEST(LevelRoutes, EveryLowWallIsClimbedByAJumpMadeWhileWalkingIntoIt) {
  for (int scene : {1, 2, 3}) {
    StageRun run(scene);
    const std::vector<WallFace> walls = lowWallsOfTheRoute(run.map());
    EXPECT_FALSE(walls.empty());
    for (const WallFace& wall : walls) {
      const auto [c, r] = wall.spot;
      const std::optional<Landing> end = jumpIntoWall(run, wall.spot, wall.direction);
      ASSERT_TRUE(end.has_value()) << "stage " << scene << " (" << c << ", " << r << ")";
      const double face = (c + (wall.direction > 0 ? 1 : 0)) * 32;
      const bool over = wall.direction > 0 ? end->x + 20 > face : end->x < face;
      EXPECT_TRUE(over) << "stage " << scene << ": from (" << c << ", " << r << ") facing "
                        << wall.direction << " the jump comes down at (" << end->x << ", " << end->y
                        << ")";
    }
  }
}

// A machine that walks into a pit falls out of the map and breaks up while drifting upwards;
// in every pit the view must show that, whichever side it was entered from.
TEST(LevelRoutes, ADeathInAnyPitIsSeen) {
  int pits = 0;
  for (int scene : {1, 2, 3}) {
    StageRun probe(scene);
    std::set<std::pair<Cell, int>> edges;
    for (const auto& [c, r] : reachableFromStart(probe.map())) {
      for (int d : {-1, 1}) {
        if (isFree(probe.map(), c + d, r) && !landing(probe.map(), c + d, r)) {
          edges.insert({{c, r}, d});
        }
      }
    }
    for (const auto& [edge, direction] : edges) {
      ++pits;
      StageRun run(scene);
      run.standAt({edge.first - 2 * direction, edge.second}, direction);
      run.hold({towards(direction)});
      bool seen = false;
      for (int frame = 0; frame < 400 && run.scene() == scene; ++frame) {
        run.frames(1);
        if (run.player().moveMode != MODE_DYING) continue;
        for (const char* file : {"meca_deth1.png", "meca_deth2.png", "meca_deth3.png"}) {
          for (const SpriteDraw& draw : run.video().drawsOf(file)) {
            // The picture's lower half holds the wreck.
            seen = seen || (draw.y + 32 >= 0 && draw.y + 64 <= 480);
          }
        }
      }
      EXPECT_TRUE(seen) << "stage " << scene << ": the pit beside (" << edge.first << ", "
                        << edge.second << ") entered facing " << direction;
    }
  }
  EXPECT_GT(pits, 0);
}

}  // namespace
