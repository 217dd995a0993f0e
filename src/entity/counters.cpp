/*
 * Small per-frame counters that entities keep. Several of them answer a MoveMode, so the owner can
 * assign the result straight to its moveMode. Each tick advances one frame.
 */
#include "entity/counters.h"

int Countdown::set(int frames) {
  remaining = frames;
  return MODE_DASHING;
}

int Countdown::tick() {
  remaining -= 1;
  return remaining > 0 ? MODE_DASHING : MODE_GROUND;
}

void FrameCycle::init(int last) {
  lastIndex = last;
  subCount = 0;
  frame = 0;
}

int FrameCycle::tick() {
  subCount += 1;
  // With lastIndex 2 the frames run 0, 1, 2, 0, each held until subCount passes 10.
  if (subCount > 10) {
    frame = frame >= lastIndex ? 0 : frame + 1;
    subCount = 0;
  }
  return frame;
}

int FallTimer::start(bool startFlag) {
  t = 0;
  flag = startFlag;
  return MODE_FALLING;
}

double FallTimer::step(double& vy) {
  t += 1;
  // The fall speed grows from rest: at t 3 it is 2.94 pixels per frame.
  vy = t * kGravity;
  return vy;
}

int JumpTimer::start(double& vy, bool startFlag) {
  vy = -power;
  t = 0;
  flag = startFlag;
  return MODE_RISING;
}

double JumpTimer::step(double& vy) {
  t += 1;
  // With power 10 the speed is -0.2 at t 10 and 0.78 at t 11, so the jump turns into a fall
  // between those two ticks.
  vy = -power + t * kGravity;
  return vy;
}

void PageCounter::init(int newPeriod) {
  running = false;
  subCount = 0;
  pages = 0;
  period = newPeriod;
}

int PageCounter::tick() {
  running = true;
  subCount += 1;
  if (subCount > period) {
    subCount = 0;
    pages += 1;
  }
  return pages;
}

void StepCounter::init(int newLimit) {
  active = true;
  ticked = false;
  subCount = 0;
  steps = 0;
  limit = newLimit;
}

int StepCounter::tick() {
  ticked = true;
  if (active) {
    subCount += 1;
    if (subCount > 5) {
      subCount = 0;
      steps += 1;
    }
    // With limit 2 the counter switches off when steps reaches 3, after 18 ticks. ticked still
    // records every call after that.
    if (steps > limit) active = false;
  }
  return steps;
}

void Blinker::init() {
  blinking = false;
  visible = true;
}

void Blinker::start() {
  blinking = true;
  visible = true;
  count = 0;
}

void Blinker::stop() {
  blinking = false;
  visible = true;
}

bool Blinker::tick() {
  if (blinking) {
    if (count > 1) {
      count = 0;
      visible = !visible;
    } else {
      count += 1;
    }
  }
  return visible;
}
