#pragma once
#include <gtest/gtest.h>

#include <string>

#include "fakes.h"

// Stage 1 with every block replaced by one small test block: a floor on row 14 with a gap at
// columns 15 and 16, and a wall two cells high at column 10 standing on it. The game starts
// in stage 1 with no enemies; tests place their own and drive ECtl or a record directly.
class EnemyTest : public ::testing::Test {
 protected:
  static constexpr double kFloorY = 448;
  static constexpr double kGapX = 15 * 32;
  static constexpr double kBumpX = 10 * 32;

  static void SetUpTestSuite();
  void SetUp() override;

  Game& game() { return *testGame.game; }
  // A frame of the enemies alone: ECtl's update, then its draw inside a video frame.
  void enemyFrame();
  // The sound effects played so far.
  int effectsPlayed() const;

  TestGame testGame;
  static std::string dataDir;
};

// Where the player stands, as an enemy sees it.
MotionRecord playerAt(double x, double y, double vx = 0);
