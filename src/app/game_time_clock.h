#pragma once
#include <cstdint>

#include "core/clock.h"

// The real clock as the game lives it: it stands still while the game is paused and runs at
// the game's speed when an assist slows the game down, so a time limit counts the game's time.
class GameTimeClock : public Clock {
 public:
  explicit GameTimeClock(const Clock& real) : real_(real), mark_(real.ticks()) {}

  std::uint32_t ticks() const override;
  std::int64_t calendarSeconds() const override { return real_.calendarSeconds(); }
  void hold(bool held);
  void setSpeed(int percent);

 private:
  // Settles the time gone since the mark into the base and starts a new mark.
  void settle();

  const Clock& real_;
  std::uint32_t mark_;
  std::uint64_t base_ = 0;  // game milliseconds up to the mark
  bool held_ = false;
  int speed_ = 100;
};
