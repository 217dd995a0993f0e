#pragma once
#include "core/state_hash.h"

// Movement modes of walking things; several counters answer them so that an owner can
// write the answer straight into its moveMode.
enum MoveMode {
  MODE_GROUND = 0,
  MODE_RISING = 1,
  MODE_FALLING = 2,
  MODE_FREE = 3,
  MODE_DASHING = 4,
  MODE_DYING = 5,
};

// Pixels per frame per frame.
inline constexpr double kGravity = 0.98;

// Frames of a dash.
struct Countdown {
  int remaining = 0;

  int set(int frames);
  // MODE_DASHING while frames remain, then MODE_GROUND.
  int tick();
};

// Cycles frame indexes 0..lastIndex, each shown for 11 ticks (the first for 10).
struct FrameCycle {
  int lastIndex = 0;
  int subCount = 0;
  int frame = 0;

  void init(int last);
  int tick();
};

// Speed of a fall that grows by kGravity each frame, without limit.
struct FallTimer {
  bool flag = false;
  int t = 0;

  int start(bool startFlag);
  double step(double& vy);
};

// Speed of a jump that starts at -power and slows by kGravity each frame.
struct JumpTimer {
  int power = 0;
  bool flag = false;
  int t = 0;

  int start(double& vy, bool startFlag);
  double step(double& vy);
};

// Counts pages of period + 1 ticks each, without limit.
struct PageCounter {
  bool running = false;
  int period = 0;
  int pages = 0;
  int subCount = 0;

  void init(int newPeriod);
  int tick();
};

// Counts steps of 6 ticks and switches itself off once steps exceed the limit.
struct StepCounter {
  bool active = false;
  bool ticked = false;
  int limit = 0;
  int steps = 0;
  int subCount = 0;

  void init(int newLimit);
  void stop() { active = false; }
  int tick();
};

// Visibility that flips every third tick while blinking.
struct Blinker {
  int count = 0;
  bool blinking = false;
  bool visible = true;

  void init();
  void start();
  void stop();
  bool tick();
};

// Every field of every counter: they are all the state they have.
inline void hashState(StateHash& h, const Countdown& c) {
  h.add(c.remaining);
}
inline void hashState(StateHash& h, const FrameCycle& c) {
  h.add(c.lastIndex, c.subCount, c.frame);
}
inline void hashState(StateHash& h, const FallTimer& c) {
  h.add(c.flag, c.t);
}
inline void hashState(StateHash& h, const JumpTimer& c) {
  h.add(c.power, c.flag, c.t);
}
inline void hashState(StateHash& h, const PageCounter& c) {
  h.add(c.running, c.period, c.pages, c.subCount);
}
inline void hashState(StateHash& h, const StepCounter& c) {
  h.add(c.active, c.ticked, c.limit, c.steps, c.subCount);
}
inline void hashState(StateHash& h, const Blinker& c) {
  h.add(c.count, c.blinking, c.visible);
}
