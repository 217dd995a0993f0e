#pragma once
#include <cstdint>

// Where the pacer reads the time and how it waits: the steady clock in play, a fake in tests.
class PacerClock {
 public:
  virtual ~PacerClock() = default;
  virtual std::int64_t nowNanoseconds() = 0;
  virtual void sleepNanoseconds(std::int64_t duration) = 0;
  virtual void yield() = 0;
};

class SteadyPacerClock : public PacerClock {
 public:
  std::int64_t nowNanoseconds() override;
  void sleepNanoseconds(std::int64_t duration) override;
  void yield() override;
};

// Ends each frame at an absolute deadline one 60th of a second after the last, so that
// intervals do not drift with the work of the frame. The system's sleep wakes late by up
// to a fraction of a millisecond, so it sleeps to just short of the deadline and yields the
// rest. A frame that overran starts the count again from now: the frames after it are not
// presented in a burst to catch up.
class FramePacer {
 public:
  static constexpr std::int64_t kFrameNanoseconds = 1'000'000'000 / 60;
  static constexpr std::int64_t kYieldNanoseconds = 300'000;

  explicit FramePacer(PacerClock& clock);
  // A game slowed by an assist (percent of full speed) has longer frames.
  void wait(int speedPercent = 100);

 private:
  PacerClock& clock_;
  std::int64_t deadline_;
  std::int64_t remainder_ = 0;  // thirds of a nanosecond that 1e9 / 60 leaves over
};
