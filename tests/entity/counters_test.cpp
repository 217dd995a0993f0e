/*
 * Tests the small per-frame counters that entities keep. Each test initialises or starts a counter
 * and then calls tick or step once per frame. The returned sequence is compared with runs built by
 * repeat, which expands (value, count) pairs in order.
 */
#include "entity/counters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

template <class Counter>
std::vector<int> ticks(Counter& counter, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(counter.tick());
  return out;
}

std::vector<int> repeat(std::vector<std::pair<int, int>> runs) {
  std::vector<int> out;
  for (auto [value, count] : runs) out.insert(out.end(), count, value);
  return out;
}

TEST(Counters, FrameCycleShowsTheFirstFrameOnceShort) {
  FrameCycle cycle;
  // Page 0 lasts 10 ticks and every later page lasts 11; after page 3 the cycle wraps back to 0.
  cycle.init(3);
  EXPECT_EQ(ticks(cycle, 10 + 11 * 4 + 1),
            repeat({{0, 10}, {1, 11}, {2, 11}, {3, 11}, {0, 11}, {1, 1}}));
}

TEST(Counters, GravityGrowsByTheConstantEachFrame) {
  FallTimer fall;
  EXPECT_EQ(fall.start(true), MODE_FALLING);
  EXPECT_TRUE(fall.flag);
  double vy = 99;
  // The starting vy of 99 is ignored: the first step gives 0.98 and each later step adds another
  // 0.98.
  for (double expected : {0.98, 1.96, 2.94}) EXPECT_DOUBLE_EQ(fall.step(vy), expected);
  EXPECT_DOUBLE_EQ(vy, 2.94);

  JumpTimer jump;
  jump.power = 10;
  // A power of 10 sets vy to −10. Ten steps of +0.98 bring it to −0.2, and the eleventh step gives
  // 0.78.
  EXPECT_EQ(jump.start(vy, false), MODE_RISING);
  EXPECT_DOUBLE_EQ(vy, -10);
  EXPECT_DOUBLE_EQ(jump.step(vy), -9.02);
  for (int i = 2; i <= 10; ++i) jump.step(vy);
  EXPECT_NEAR(vy, -0.2, 1e-12);
  EXPECT_NEAR(jump.step(vy), 0.78, 1e-12);
}

TEST(Counters, PagesLastOneTickLongerThanThePeriod) {
  PageCounter pages;
  pages.init(20);
  EXPECT_FALSE(pages.running);
  // With a period of 20, page 0 lasts 20 ticks and each later page lasts 21.
  EXPECT_EQ(ticks(pages, 42), repeat({{0, 20}, {1, 21}, {2, 1}}));
  EXPECT_TRUE(pages.running);
}

TEST(Counters, StepCounterSwitchesItselfOffPastItsLimit) {
  StepCounter steps;
  steps.init(0);
  // After init(0) it shows 0 for five ticks. The sixth tick goes past the limit, returns 1 and
  // switches the counter off.
  EXPECT_EQ(ticks(steps, 5), repeat({{0, 5}}));
  EXPECT_TRUE(steps.active);
  EXPECT_EQ(steps.tick(), 1);
  EXPECT_FALSE(steps.active);
  steps.ticked = false;
  // While switched off it keeps returning 1 and sets ticked again.
  EXPECT_EQ(ticks(steps, 12), repeat({{1, 12}}));
  EXPECT_TRUE(steps.ticked);

  steps.init(2);
  // With a limit of 2 the runs are 5, 6 and 6 ticks long, and the tick that shows 3 switches it
  // off.
  EXPECT_EQ(ticks(steps, 18), repeat({{0, 5}, {1, 6}, {2, 6}, {3, 1}}));
  EXPECT_FALSE(steps.active);

  StepCounter fresh;
  EXPECT_FALSE(fresh.active);
  EXPECT_EQ(fresh.tick(), 0);
}

TEST(Counters, CountdownAnswersTheDashingModeUntilItRunsOut) {
  Countdown dash;
  EXPECT_EQ(dash.set(3), MODE_DASHING);
  // A countdown of 3 answers dashing for two ticks and ground on the third.
  EXPECT_EQ(ticks(dash, 3), (std::vector<int>{MODE_DASHING, MODE_DASHING, MODE_GROUND}));
}

TEST(Counters, BlinkerFlipsEveryThirdTick) {
  Blinker idle;
  idle.init();
  EXPECT_EQ(ticks(idle, 7), repeat({{1, 7}}));

  Blinker blink;
  blink.init();
  blink.start();
  // The first visible run lasts two ticks and every later run lasts three. After stop, tick
  // answers visible.
  EXPECT_EQ(ticks(blink, 9), (std::vector<int>{1, 1, 0, 0, 0, 1, 1, 1, 0}));
  blink.stop();
  EXPECT_TRUE(blink.tick());
}

}  // namespace
