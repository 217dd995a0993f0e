#pragma once
#include <array>

// The action slots of the three scheduling bosses. Each slot is idle, waiting out a delay or
// running; a running action advances its own step machine once a frame until it ends and
// its boss schedules what follows.
struct ActionScheduler {
  static constexpr int kSlots = 10;
  static constexpr int kIdle = 0;
  static constexpr int kRunning = 1;
  static constexpr int kWaiting = 2;

  std::array<int, kSlots> actionState{};
  std::array<int, kSlots> actionDelay{};
  std::array<int, kSlots> actionRuns{};  // times the action ended; some rules reset it
  std::array<int, kSlots> actionStep{};
  std::array<int, kSlots> actionTimer{};

  bool running(int slot) const { return actionState[slot] == kRunning; }
  void schedule(int slot, int delay) {
    actionDelay[slot] = delay;
    actionState[slot] = kWaiting;
  }
  void cancel(int slot) {
    actionDelay[slot] = 0;
    actionState[slot] = kIdle;
  }
  // Leaves the slot idle with its step machine cleared, and counts the run.
  void end(int slot) {
    actionTimer[slot] = 0;
    actionStep[slot] = 0;
    actionDelay[slot] = 0;
    actionState[slot] = kIdle;
    ++actionRuns[slot];
  }

  // Visits the slots in order: a running one runs, a waiting one counts down and runs from
  // the next tick. A slot scheduled by a lower one is therefore counted down in the same tick
  // and runs `delay` ticks later; scheduled by a higher one, a tick later than that.
  template <class Run>
  void tick(Run&& run) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (actionState[slot] == kRunning) {
        run(slot);
      } else if (actionState[slot] == kWaiting) {
        --actionDelay[slot];
        if (actionDelay[slot] < 1) actionState[slot] = kRunning;
      }
    }
  }
};
