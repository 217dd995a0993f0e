#pragma once
#include <cstdint>

// The clock seam: milliseconds since start and the calendar time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t ticks() const = 0;
  virtual std::int64_t calendarSeconds() const = 0;
};

// The latest calendar epoch a virtual clock starts from: with it the seconds and milliseconds
// of any run, however long, stay far inside 64 bits (about 31,700 years of headroom each way).
inline constexpr std::int64_t kLatestEpoch = 1'000'000'000'000;

// Time that moves 1000/60 ms with every frame, from a fixed calendar epoch (0 to kLatestEpoch).
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(std::int64_t epoch = 1700000000) : epoch_(epoch) {}
  void advanceFrame() { ++frames_; }
  std::int64_t frames() const { return frames_; }
  // Puts the clock back to a frame it showed before (restoring a saved game).
  void setFrames(std::int64_t frames) { frames_ = frames; }
  std::uint32_t ticks() const override { return static_cast<std::uint32_t>(frames_ * 1000 / 60); }
  std::int64_t calendarSeconds() const override { return epoch_ + frames_ / 60; }

 private:
  std::int64_t epoch_;
  std::int64_t frames_ = 0;
};
