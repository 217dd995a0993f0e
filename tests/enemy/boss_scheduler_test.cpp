#include "enemy/boss_scheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Handover {
  int from;
  int to;
  int delay;
  int expectedGap;  // ticks from the one that ran `from` to the one that runs `to`
};

class HandoverTest : public ::testing::TestWithParam<Handover> {};

// `from` runs once and schedules `to`; the tick that visits `to` after `from` counts the new
// wait down at once.
TEST_P(HandoverTest, RunsAfterTheDelayFromALowerSlotAndOneTickLaterFromAHigherOne) {
  const Handover h = GetParam();
  ActionScheduler actions;
  actions.schedule(h.from, 1);
  std::vector<std::pair<int, int>> runs;  // (tick, slot)
  for (int tick = 1; tick <= h.delay + 5; ++tick) {
    actions.tick([&](int slot) {
      runs.emplace_back(tick, slot);
      actions.end(slot);
      if (slot == h.from) actions.schedule(h.to, h.delay);
    });
  }
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], std::make_pair(2, h.from));  // waiting 1: running from the next tick
  EXPECT_EQ(runs[1], std::make_pair(2 + h.expectedGap, h.to));
  EXPECT_EQ(actions.actionRuns[h.from], 1);
  EXPECT_EQ(actions.actionState[h.to], ActionScheduler::kIdle);
}

INSTANTIATE_TEST_SUITE_P(Slots, HandoverTest,
                         ::testing::Values(Handover{1, 3, 30, 30}, Handover{3, 1, 30, 31},
                                           Handover{0, 9, 1, 1}, Handover{9, 0, 1, 2}));

}  // namespace
