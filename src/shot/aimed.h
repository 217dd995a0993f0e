#pragma once
#include "shot/aiming.h"
#include "shot/projectile.h"

// Kind 1: flies `delay` steps along its angle, then aims at the player's centre once.
struct DelayedAimShot : Projectile {
  bool aimed = false;
  int delay = 0;

  DelayedAimShot(const Game& game, const ShotStart& start, int delaySteps)
      : Projectile(game, start), delay(delaySteps) {}
  void step(Game& game);
};

// Kind 8: turns toward the player every step, a little at a time.
struct HomingShot : Projectile {
  HomingState homing;

  HomingShot(const Game& game, const ShotStart& start);
  void step(Game& game);
};

// Kind 10: starts toward the player and (mode 0) keeps turning toward it.
struct MinionHomingShot : Projectile {
  int mode = 0;
  HomingState homing;

  MinionHomingShot(const Game& game, const ShotStart& start, double p1);
  void step(Game& game);
};

// Kind 18: scatters for `delay` steps, re-aims every 4th step for a while, then flies on.
struct ScatterHomingShot : Projectile {
  int homingDone = 0;
  int homingFrames = 0;
  int phase = 0;
  int counter = 0;

  ScatterHomingShot(const Game& game, const ShotStart& start, int delay, int homingSteps);
  void step(Game& game);
};

// Kind 19: re-aims at the player every `interval` + 2 steps, at most `aimCount` times.
struct ReaimingShot : Projectile {
  int counter = 0;
  int aimsDone = 0;
  int aimCount = 0;
  int interval = 0;

  ReaimingShot(const Game& game, const ShotStart& start, int intervalSteps, int aims)
      : Projectile(game, start), aimCount(aims), interval(intervalSteps) {}
  void step(Game& game);
};
