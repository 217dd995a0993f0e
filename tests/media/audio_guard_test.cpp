#include "media/sdl/audio_guard.h"

#include <gtest/gtest.h>

#include <future>

namespace {

using std::chrono::milliseconds;

TEST(AudioGuard, RunsCallsAndGivesUpOnOneThatNeverReturns) {
  AudioGuard guard(milliseconds(200));
  int runs = 0;
  EXPECT_TRUE(guard.run([&] { ++runs; }));
  EXPECT_TRUE(guard.run([&] { ++runs; }));
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(guard.stuck());

  // Like a mixer call waiting for an audio thread that never finishes its buffer.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  EXPECT_FALSE(guard.run([released] { released.wait(); }));
  EXPECT_TRUE(guard.stuck());
  EXPECT_FALSE(guard.run([&] { ++runs; })) << "later calls are not run";
  EXPECT_EQ(runs, 2);
  release.set_value();
}

}  // namespace
