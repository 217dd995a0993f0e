/*
 * Moves a hand-set Clock forward and checks that GameTimeClock starts at 0, counts nothing while
 * held, and scales real ticks by setSpeed.
 */
#include "app/game_time_clock.h"

#include <gtest/gtest.h>

namespace {

struct HandClock : Clock {
  std::uint32_t ticks() const override { return now; }
  std::int64_t calendarSeconds() const override { return 1700000000; }
  std::uint32_t now = 5000;
};

TEST(GameTimeClock, StandsStillWhilePausedAndRunsAtTheGamesSpeed) {
  HandClock real;
  GameTimeClock game(real);
  real.now += 1000;
  EXPECT_EQ(game.ticks(), 1000u);
  game.hold(true);
  real.now += 60000;
  EXPECT_EQ(game.ticks(), 1000u);
  game.hold(false);
  real.now += 500;
  EXPECT_EQ(game.ticks(), 1500u);
  // At speed 50, 1000 real ticks add 500, taking the game's ticks from 1500 to 2000.
  game.setSpeed(50);
  real.now += 1000;
  EXPECT_EQ(game.ticks(), 2000u);
  game.setSpeed(100);
  real.now += 1000;
  EXPECT_EQ(game.ticks(), 3000u);
}

}  // namespace
