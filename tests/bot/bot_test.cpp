/*
 * Tests the bot's Route distances and its key search. StartedGame moves the working folder to the
 * data folder, starts a LogicGame in a chosen scene, and moves back when destroyed. WalledScreen
 * builds a one-screen map with a single wall for Route. The tests check that walls of two or three
 * cells can be passed and four cannot. They also check that searchLeg finds keys from the title to
 * stage one, that playKeys replays them, that helper threads change nothing in the result, and
 * that an exhausted budget gives a reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "map/scene_maps.h"
#include "route.h"
#include "search.h"
#include "world/logic_game.h"

namespace {

// A game started in the data folder, in scene `scene`.
struct StartedGame {
  explicit StartedGame(int scene) : previous(std::filesystem::current_path()) {
    // Changed before logic.start, so the start runs inside the data folder; the destructor puts
    // the previous folder back.
    std::filesystem::current_path(ZELVO_DATA_DIR);
    logic.game->gctl.nextScene = scene;
    started = logic.start();
  }
  ~StartedGame() { std::filesystem::current_path(previous); }

  std::filesystem::path previous;
  LogicGame logic{1700000000};
  bool started = false;
};

// One screen with a floor on row 14 and a wall of `height` cells standing on it at column 10.
struct WalledScreen {
  explicit WalledScreen(int height) {
    for (int c = 0; c < kBlockColumns; ++c) set(c, 14);
    // Fills rows 14 - height to 13; e.g. height 3 fills rows 11, 12 and 13 of column 10.
    for (int r = 14 - height; r < 14; ++r) set(10, r);
  }
  // Cells are stored column by column, so cell (10, 13) is at index 10 * kBlockRows + 13.
  void set(int c, int r) { map.cells[c * kBlockRows + r] = kWallCell; }
  MaB1 map;
};

TEST(Route, AWallAJumpClearsLeavesTheGoalReachableAndOneTooHighDoesNot) {
  struct Case {
    int wallHeight;
    bool reachable;
  };
  for (const Case c : {Case{2, true}, Case{3, true}, Case{4, false}}) {
    const WalledScreen screen(c.wallHeight);
    const Route route(screen.map, 19, 13);
    // Measured from column 3, left of the wall, to the goal at column 19, row 13, just above the
    // floor.
    const double fromStart = route.distance(3 * kCellSize, 13 * kCellSize, 20, 32);
    EXPECT_EQ(fromStart < Route::kUnreachable, c.reachable) << "wall of " << c.wallHeight;
    if (!c.reachable) continue;
    // From column 12, beyond the wall, the goal must be nearer than from the start.
    const double past = route.distance(12 * kCellSize, 13 * kCellSize, 20, 32);
    EXPECT_LT(past, fromStart);
  }
}

TEST(Bot, FindsKeysThatStrikeTheTitleSignAndTheyDoItAgainWhenReplayed) {
  StartedGame game(SCENE_TITLE);
  ASSERT_TRUE(game.started);
  const GameState start = game.logic.save();
  std::ostringstream progress;
  const LegResult found = searchLeg(game.logic, SearchOptions{}, progress);
  ASSERT_TRUE(found.found) << found.why;
  EXPECT_EQ(game.logic.game->gctl.scene, SCENE_STAGE1);
  EXPECT_NE(progress.str().find("frames searched"), std::string::npos);

  // Back at the saved title state, so the replay starts exactly where the search did.
  game.logic.restore(start);
  const LegResult replayed = playKeys(game.logic, found.keys);
  EXPECT_TRUE(replayed.found);
  EXPECT_EQ(replayed.keys, found.keys);
}

// Searched on three threads, the title gives the keys and the count of searched frames that
// one thread gives: the helpers change how fast, never what.
TEST(Bot, FindsTheSameKeysOnSeveralThreadsAsOnOne) {
  SearchOptions options;
  std::ostringstream progress;
  StartedGame alone(SCENE_TITLE);
  ASSERT_TRUE(alone.started);
  const LegResult one = searchLeg(alone.logic, options, progress);

  StartedGame main(SCENE_TITLE);
  StartedGame second(SCENE_TITLE);
  StartedGame third(SCENE_TITLE);
  ASSERT_TRUE(main.started && second.started && third.started);
  const LegResult three = searchLeg(main.logic, options, progress, {&second.logic, &third.logic});
  ASSERT_TRUE(one.found) << one.why;
  EXPECT_TRUE(three.found) << three.why;
  EXPECT_EQ(three.keys, one.keys);
  EXPECT_EQ(three.framesSearched, one.framesSearched);
  // The searched game ends in the same state as the one searched alone, compared by hash.
  EXPECT_EQ(main.logic.hash(), alone.logic.hash());
}

TEST(Bot, StopsWithAReasonWhenALegIsNotFoundWithinItsBudget) {
  StartedGame game(SCENE_STAGE1);
  ASSERT_TRUE(game.started);
  SearchOptions options;
  options.frameBudget = 2000;
  std::ostringstream progress;
  const LegResult result = searchLeg(game.logic, options, progress);
  EXPECT_FALSE(result.found);
  EXPECT_NE(result.why.find("not found within 2000 searched frames"), std::string::npos)
      << result.why;
}

}  // namespace
