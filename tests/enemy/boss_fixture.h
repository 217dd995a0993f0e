#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "fakes.h"

// The four arenas rebuilt to show what the bosses do with walls and platforms: the first two
// closed by walls on both sides, the third with a platform under each of the maiden's four
// spots, the fourth a bare floor. A test enters an arena, whose boss the game places, and
// runs the enemies alone: nothing else moves, the player included.
class BossTest : public ::testing::Test {
 protected:
  static constexpr int kFloorY = 448;

  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void enter(int scene);

  Game& game() { return *testGame.game; }
  // The one enemy of a kind; the reference lasts until that kind's array changes.
  template <class Kind>
  Kind& only() {
    auto& all = game().ectl.enemiesOf<Kind>();
    EXPECT_EQ(all.size(), 1u);
    return all.front();
  }
  // ECtl's update, n times.
  void enemyFrames(int n);
  // Sets the calendar second so that the first draw after a reseed, modulo `modulus`, is
  // `value`: the reseeding bosses draw what the test wants.
  void drawFirst(int modulus, int value);
  // Places the player, as the enemies see it.
  void putPlayer(double x, double y, double vx = 0);

  TestGame testGame;
  static std::string dataDir;
};

// Runs ECtl frames and notes each action start of the kind's first boss as (frame, slot),
// frames counted from 1; an action starts in the first of the frames in which it runs.
template <class Boss>
std::vector<std::pair<int, int>> actionStarts(Game& game, int frames) {
  std::vector<std::pair<int, int>> starts;
  std::array<bool, ActionScheduler::kSlots> ranBefore{};
  for (int frame = 1; frame <= frames; ++frame) {
    const ActionScheduler& actions = game.ectl.enemiesOf<Boss>().front().actions;
    std::array<bool, ActionScheduler::kSlots> runs{};
    for (int slot = 0; slot < ActionScheduler::kSlots; ++slot) {
      runs[slot] = actions.running(slot);
      if (runs[slot] && !ranBefore[slot]) starts.emplace_back(frame, slot);
    }
    ranBefore = runs;
    game.ectl.update();
  }
  return starts;
}
