/*
 * Frames of the four flying stage kinds, each composing the shared Enemy steps in its own way.
 * Drifter moves on a fixed diagonal; Popper rises and sinks on a small state machine driven by the
 * player's distance; Chaser steers straight at playerView, which ECtl fills before the update;
 * Waver flies left on a sine wave. Chaser and Waver resolve map collisions themselves and stop at
 * walls for the current frame.
 */
#include <cmath>
#include <cstdlib>

#include "enemy/ordinary_kinds.h"
#include "world/game.h"

namespace {
constexpr double kDrift = 2;
constexpr int kPopperReach = 51;
constexpr int kPopperRiseFrames = 29;
constexpr double kPopperRiseSpeed = -6;
constexpr double kPopperSinkSpeed = 3;
constexpr double kFullTurn = 6.283186;
constexpr double kLevelDx = 0.00001;
constexpr int kChaserCloseX = 101;
constexpr int kChaserCloseY = 100;
constexpr double kWaverSpeed = -2;
constexpr int kWaverStillFrames = 5;
constexpr int kWaveStep = 5;
constexpr double kWaveRadiansPerDegree = 0.017453292222222222;
constexpr double kWaveAmplitude = 3;
}  // namespace

void Drifter::update(Game& game) {
  if (!beginFrame(game, kKind)) return;
  // Free mode each frame means react does no movement step, so the velocity of 2 by 2 never
  // changes.
  moveMode = MODE_FREE;
  vx = kDrift;
  vy = kDrift;
  react(game);
  endMove(game, MapBottom::Clamp);
}

void Popper::update(Game& game) {
  if (!beginFrame(game, kKind)) return;
  react(game);
  endMove(game, MapBottom::Clamp);

  // Resting turns to rising when the player's x is within 50 px; this runs after endMove, so the
  // new velocity takes effect next frame.
  if (std::abs(static_cast<int>(playerView.x - x)) < kPopperReach && counter == kResting) {
    counter = kRising;
    riseFrames = 0;
  }
  if (counter == kRising && riseFrames == 0) vy = kPopperRiseSpeed;
  if (counter == kRising) {
    ++riseFrames;
    // riseFrames counts 1 to 30 at -6 px a frame, then sinking starts at 3 px a frame until the
    // home height is reached.
    if (riseFrames > kPopperRiseFrames) {
      counter = kSinking;
      riseFrames = 0;
      vy = kPopperSinkSpeed;
    }
  }
  if (counter == kSinking && y >= homeY) {
    vy = 0;
    counter = kResting;
  }
  mirrorWhenMovingLeft();
}

void Chaser::update(Game& game) {
  // No body drop here and no map bounds: it leaves its body only through takeHits.
  followBoxes(game);
  if (!onScreen()) return;
  firstWalk(game, kKind);
  resolveAgainstMap(game);
  react(game);
  clampVelocity();

  dx = playerView.x - x;
  dy = playerView.y - y;
  if (dx == 0) dx = kLevelDx;
  if (dy < 0) {
    // atan2 gives -π to π; adding a full turn keeps the same direction but holds the heading in 0
    // to 2π.
    heading = std::atan2(dy, dx) + kFullTurn;
  } else if (dy > 0) {
    heading = std::atan2(dy, dx);
  } else if (!headingKnown) {
    heading = std::atan2(dy, dx);  // level with the player from the start: straight at it
  }
  if (dy != 0) headingKnown = true;
  vx = std::cos(heading) * flySpeed;
  vy = std::sin(heading) * flySpeed;
  mirrorWhenMovingLeft();
  const bool close = std::abs(static_cast<int>(dx)) < kChaserCloseX &&
                     std::abs(static_cast<int>(dy)) <= kChaserCloseY;
  showPicture(close ? 1 : 0);
  // Walls stop only this frame's horizontal step; the heading is recomputed next frame.
  if (collision.leftWallCell == 1) vx = 0;
  if (collision.rightWallCell == 1) vx = 0;
  if (dying) {
    vx = 0;
    vy = 0;
  }
  move();
}

void Waver::update(Game& game) {
  if (!beginFrame(game, kKind)) return;
  resolveAgainstMap(game);
  react(game);
  clampVelocity();
  // A wall stops this frame's horizontal move.
  if (collision.leftWallCell == 1) vx = 0;
  if (collision.rightWallCell == 1) vx = 0;
  move();
  keepInMap(game, MapBottom::Clamp);

  // The speed is forced back to -2 every frame, undoing a wall stop.
  if (vx != kWaverSpeed) vx = kWaverSpeed;
  ++counter;
  // From the sixth frame on screen the phase advances 5 degrees a frame and wraps at 360, so one
  // wave takes 72 frames; at 90 degrees vy is 3.
  if (counter > kWaverStillFrames) {
    wavePhase += kWaveStep;
    if (wavePhase > 359) wavePhase -= 360;
    waveDue = true;
  }
  if (waveDue) {
    vy = std::sin(wavePhase * kWaveRadiansPerDegree) * kWaveAmplitude;
    waveDue = false;
  }
}
