/*
 * Supplies the steady clock behind FramePacer and the pacing step itself, which advances an
 * absolute deadline and reaches it by sleeping, then yielding.
 */
#include "app/frame_pacer.h"

#include <chrono>
#include <thread>

std::int64_t SteadyPacerClock::nowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SteadyPacerClock::sleepNanoseconds(std::int64_t duration) {
  std::this_thread::sleep_for(std::chrono::nanoseconds(duration));
}

void SteadyPacerClock::yield() {
  std::this_thread::yield();
}

FramePacer::FramePacer(PacerClock& clock) : clock_(clock), deadline_(clock.nowNanoseconds()) {}

void FramePacer::wait(int speedPercent) {
  // 1e9 / 60 is 16,666,666 and two thirds: carry the thirds so 60 frames last one second.
  remainder_ += 1'000'000'000 % 60;
  // remainder_ gains 40 sixtieths a frame: sums of 40, 80, 60 add 0, 1, 1 nanoseconds, so three
  // frames total exactly 50,000,000.
  deadline_ += (kFrameNanoseconds + remainder_ / 60) * 100 / speedPercent;
  remainder_ %= 60;
  std::int64_t now = clock_.nowNanoseconds();
  if (now >= deadline_) {
    deadline_ = now;
    return;
  }
  if (deadline_ - now > kYieldNanoseconds)
    clock_.sleepNanoseconds(deadline_ - now - kYieldNanoseconds);
  while (clock_.nowNanoseconds() < deadline_) clock_.yield();
}
