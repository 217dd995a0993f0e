/*
 * Checks that traceRow gives as many tab-separated cells as traceHeader. It also checks that the
 * row reports the player's state at the end of the frame as three-decimal text. It first checks
 * the cells one frame in. It then holds right for 400 frames, jumping at times, and compares cells
 * 4 to 7 with the player's x, y, vx and vy after each frame.
 */
#include "app/trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "fakes.h"

namespace {

std::vector<std::string> columns(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row);
  std::string cell;
  while (std::getline(in, cell, '\t')) cells.push_back(cell);
  return cells;
}

std::string threeDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

TEST(Trace, PlayerColumnsAreTheStateAtTheEndOfTheFrame) {
  TestGame t;
  ASSERT_TRUE(t.start());
  t.frames(1);
  std::vector<std::string> row = columns(traceRow(1, *t.game));
  ASSERT_EQ(row.size(), columns(traceHeader()).size());
  EXPECT_EQ(row[5], "0.980") << "one frame into its fall";
  EXPECT_EQ(row[7], "0.980");
  EXPECT_EQ(row[9], "2");

  // Walking right into whatever stops it, jumping now and then.
  t.input.held[SLOT_RIGHT] = true;
  for (int frame = 2; frame <= 400; ++frame) {
    // B1 is held for the first 20 of every 90 frames, e.g. frames 90 to 109 and 180 to 199, so the
    // jumps repeat.
    t.input.held[SLOT_B1] = frame % 90 < 20;
    t.frames(1);
    row = columns(traceRow(frame, *t.game));
    const Player& player = t.game->player;
    ASSERT_EQ(row[4], threeDecimals(player.x)) << "frame " << frame;
    ASSERT_EQ(row[5], threeDecimals(player.y)) << "frame " << frame;
    ASSERT_EQ(row[6], threeDecimals(player.vx)) << "frame " << frame;
    ASSERT_EQ(row[7], threeDecimals(player.vy)) << "frame " << frame;
  }
}

}  // namespace
