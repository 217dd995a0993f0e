#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Time passes only when the game works, sleeps or yields; sleeps wake a little late, as the
// system's do.
class FakePacerClock : public PacerClock {
 public:
  std::int64_t nowNanoseconds() override { return now; }
  void sleepNanoseconds(std::int64_t duration) override { now += duration + oversleep; }
  void yield() override { now += 20'000; }

  std::int64_t now = 5'000'000'000;
  std::int64_t oversleep = 0;
};

// The times at which each frame was presented, given how long each frame's work took.
std::vector<std::int64_t> presentTimes(FakePacerClock& clock, const std::vector<int>& workMs) {
  FramePacer pacer(clock);
  std::vector<std::int64_t> times;
  for (int work : workMs) {
    clock.now += work * 1'000'000LL;
    pacer.wait();
    times.push_back(clock.now);
  }
  return times;
}

TEST(FramePacer, FramesEndOnAbsoluteDeadlinesWhateverTheSleepsOvershoot) {
  for (std::int64_t oversleep : {0LL, 100'000LL, 250'000LL}) {
    FakePacerClock clock;
    clock.oversleep = oversleep;
    const std::int64_t start = clock.now;
    const std::vector<std::int64_t> times = presentTimes(clock, std::vector<int>(600, 3));
    for (std::size_t i = 0; i < times.size(); ++i) {
      const std::int64_t deadline = start + (static_cast<std::int64_t>(i) + 1) * 1'000'000'000 / 60;
      EXPECT_GE(times[i], deadline) << "frame " << i << ", oversleep " << oversleep;
      EXPECT_LT(times[i] - deadline, 30'000) << "frame " << i << ", oversleep " << oversleep;
    }
    EXPECT_NEAR(static_cast<double>(times.back() - start), 10e9, 30'000) << "600 frames, 10 s";
  }
}

TEST(FramePacer, AnOverrunIsNotFollowedByABurst) {
  FakePacerClock clock;
  std::vector<int> work(20, 2);
  work[5] = 60;  // one frame's work takes almost four frames
  const std::vector<std::int64_t> times = presentTimes(clock, work);
  for (std::size_t i = 6; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], FramePacer::kFrameNanoseconds) << "frame " << i;
    EXPECT_LT(times[i] - times[i - 1], FramePacer::kFrameNanoseconds + 30'000) << "frame " << i;
  }
}

}  // namespace
