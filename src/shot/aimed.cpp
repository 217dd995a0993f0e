/*
 * Per-step rules for the projectile kinds that aim or home at the player. Each step first checks
 * whether the shot has left the screen, then changes its velocity by its own rule, then moves. The
 * actual aiming is done by the shared helpers aimAtPlayerCentre, directionToPlayer and homingStep.
 */
#include "shot/aimed.h"

#include <cmath>

#include "core/angles.h"
#include "world/game.h"

namespace {
// Each homing kind carries its own degree-to-radian factor and turn rate.
constexpr double kCatBallRadiansPerDegree = 0.017453277777777776;
constexpr double kCatBallMaxTurn = 0.003490576666666667;
constexpr double kMinionMaxTurn = 0.011642592592592593;

constexpr int kScatterSpeed = 5;
constexpr int kScatterAimEvery = 4;

enum ScatterPhase { SCATTERING = 0, HOMING = 1, FLYING_ON = 2 };
}  // namespace

void DelayedAimShot::step(Game& game) {
  checkOffScreen(game);
  if (!aimed) {
    // Decremented before the test: with delay 3 the shot aims on its fourth step, before that
    // step's move.
    --delay;
    if (delay < 0) {
      aimAtPlayerCentre(*this, game);
      aimed = true;
    }
  }
  move();
}

HomingShot::HomingShot(const Game& game, const ShotStart& start) : Projectile(game, start) {
  homing.heading = start.angle * kCatBallRadiansPerDegree;
}

void HomingShot::step(Game& game) {
  checkOffScreen(game);
  homingStep(*this, homing, game, kCatBallMaxTurn);
  move();
}

MinionHomingShot::MinionHomingShot(const Game& game, const ShotStart& start, double p1)
    : Projectile(game, start), mode(static_cast<int>(p1)) {
  homing.heading = directionToPlayer(*this, game, 0);
  headTowards(homing.heading);
}

void MinionHomingShot::step(Game& game) {
  checkOffScreen(game);
  // Any mode other than 0 never moves: the velocity set in the constructor is not applied.
  if (mode != 0) return;
  homingStep(*this, homing, game, kMinionMaxTurn);
  move();
}

ScatterHomingShot::ScatterHomingShot(const Game& game, const ShotStart& start, int delay,
                                     int homingSteps)
    : Projectile(game, start), homingFrames(homingSteps), counter(delay) {
  // The scatter always runs at its own speed; the given speed is kept for the homing.
  vx = std::cos(degToRad(start.angle)) * kScatterSpeed;
  vy = std::sin(degToRad(start.angle)) * kScatterSpeed;
}

void ScatterHomingShot::step(Game& game) {
  checkOffScreen(game);
  if (phase == SCATTERING) {
    --counter;
    if (counter < 0) {
      // The counter is reused to space the aims: with kScatterAimEvery 4 the first aim comes on
      // the fourth homing step, then every fourth.
      counter = 0;
      phase = HOMING;
    }
  } else if (phase == HOMING) {
    ++counter;
    ++homingDone;
    if (counter >= kScatterAimEvery) {
      counter = 0;
      aimAtPlayerCentre(*this, game);
    }
    // With homingFrames 10 the shot homes for 11 steps, then keeps the velocity of its last aim.
    if (homingDone > homingFrames) phase = FLYING_ON;
  }
  move();
}

void ReaimingShot::step(Game& game) {
  checkOffScreen(game);
  // With interval 3 the counter climbs from 0 to 4 over four steps and the fifth step aims; after
  // aimCount aims the counter just keeps growing.
  if (counter > interval && aimsDone < aimCount) {
    ++aimsDone;
    counter = 0;
    aimAtPlayerCentre(*this, game);
  } else {
    ++counter;
  }
  move();
}
