/*
 * Game time runs at speed_ percent of the real clock from a settled base; hold and setSpeed settle
 * first, so time already passed keeps its old rate.
 */
#include "app/game_time_clock.h"

std::uint32_t GameTimeClock::ticks() const {
  if (held_) return static_cast<std::uint32_t>(base_);
  const std::uint32_t gone = real_.ticks() - mark_;
  return static_cast<std::uint32_t>(base_ + std::uint64_t{gone} * speed_ / 100);
}

void GameTimeClock::settle() {
  base_ = ticks();
  mark_ = real_.ticks();
}

void GameTimeClock::hold(bool held) {
  settle();
  held_ = held;
}

void GameTimeClock::setSpeed(int percent) {
  settle();
  speed_ = percent;
}
