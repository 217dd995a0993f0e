/*
 * Per-step rules for the boss projectiles, several of which hand over to other kinds through
 * game.bctl when they finish. A bomb releases six projectiles of kind 13 in mode 4, a landed
 * marker fires kind 15 in mode 1, and a column of that kind then fires kind 16 above it; a weaving
 * shot bursts into kind 0 bullets. Each step begins with the off-screen check, and the mode read
 * from p1 at firing never changes afterwards.
 */
#include "shot/boss_bullets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/angles.h"
#include "shot/aiming.h"
#include "world/game.h"

namespace {
// The spiral and the orbit carry their own degree-to-radian factor.
constexpr double kRadiansPerDegree = 0.01745277777777778;
constexpr double kFullTurn = 6.283186;

// Owner tags the chained projectiles are fired with.
constexpr int kOilTag = 21;
constexpr int kColumnTag = 16;
constexpr int kPillarTag = 21;

enum MaidenMode { AIM_AFTER_DELAY = 0, SPIRAL = 1, BOMB = 2 };
constexpr int kMaidenAimAfter = 30;
enum MaidenAim { NOT_AIMED = 0, AIMING = 1, AIMED = 3 };
constexpr int kSpiralTurnDegrees = 5;
constexpr int kBombReach = 10;
constexpr int kBombDropSpeed = 3;
constexpr double kBombDropMode = 4.0;
constexpr int kBombDropAngles[] = {60, 120, 180, 240, 300, 0};

enum MarkerMode { LANDING = 0, WARNING = 1 };
constexpr double kFloorTargets[] = {108.8, 217.6, 326.4, 435.2, 544};
constexpr int kFloorY = 412;
constexpr int kMarkerWidth = 32;
constexpr int kLandingWait = 120;
constexpr int kWarningSteps = 60;
constexpr int kColumnY = 322;
constexpr int kColumnSpeed = 4;

enum DropMode { ORBIT = 0, FLYING = 1, FLYING_TOO = 2, SLOW_FALL = 3, SLOW_FALL_DRAG = 4 };
constexpr int kOrbitRadius = 30;
constexpr int kOrbitTurnDegrees = 10;
constexpr int kSlowFallEvery = 20;
constexpr int kDragFallEvery = 15;
constexpr double kDrag = 0.5;

enum WallMode { SLIDING = 0, COLUMN = 1 };
constexpr double kUpsideDown = 3.14;
constexpr int kColumnSteps = 40;
constexpr int kPillarRise = 128;
constexpr int kPillarSpeed = 4;
constexpr int kPillarSteps = 40;

enum MinePhase { MINE_FLYING = 0, MINE_HOLDING = 1, MINE_BLINKING = 2, MINE_GONE = 3 };
constexpr int kMineBlinkEvery = 3;  // hidden flips every 4 steps
constexpr int kMineBlinks = 10;

// vx moves `amount` toward 0 without crossing it.
double slowDown(double v, double amount) {
  if (v > 0) return std::max(v - amount, 0.0);
  if (v < 0) return std::min(v + amount, 0.0);
  return v;
}
}  // namespace

void MaidenShot::step(Game& game) {
  checkOffScreen(game);
  switch (mode) {
    case AIM_AFTER_DELAY:
      // Once counterA reaches 30 the shot goes AIMING and then AIMED within the same step, so it
      // aims exactly once; a player level with it leaves the heading as it was.
      if (counterA >= kMaidenAimAfter && counterB == NOT_AIMED) counterB = AIMING;
      if (counterB == AIMING) {
        heading = directionToPlayer(*this, game, heading);
        headTowards(heading);
        counterB = AIMED;
      }
      ++counterA;
      move();
      break;
    case SPIRAL:
      if (!started) {
        // The spiral ignores velocity: its position is the origin plus a radius that grows by
        // speed each step.
        heading = startAngle * kRadiansPerDegree;
        counterA = static_cast<int>(startAngle);
        started = true;
      }
      counterB += speed;
      // Uses the heading from the previous step, so the first step places the shot along
      // startAngle.
      x = originX + std::cos(heading) * counterB;
      y = originY + std::sin(heading) * counterB;
      counterA += kSpiralTurnDegrees;
      // counterA holds degrees: 358 plus 5 is 363, which wraps to 3.
      if (counterA > 360) counterA -= 360;
      heading = counterA * kRadiansPerDegree;
      break;
    case BOMB:
      // The distance is truncated: a gap of 9.7 becomes 9 and sets the bomb off into six drops, 60
      // degrees apart, at speed 3.
      if (static_cast<int>(std::abs(game.playerMotion.x - x)) < kBombReach) {
        spent = true;
        for (int angle : kBombDropAngles) {
          game.bctl.fireWithParams(13, kOilTag, static_cast<int>(x), static_cast<int>(y),
                                   kBombDropSpeed, angle, kBombDropMode, 0, 0, 0);
        }
      }
      move();
      break;
    default:
      break;
  }
}

FallingMarker::FallingMarker(const Game& game, const ShotStart& start, double p1, double p2)
    : Projectile(game, start), mode(static_cast<int>(p1)) {
  const int floorSlot = static_cast<int>(p2);
  // Only a landing marker with a floor slot from 0 to 4 is re-aimed; any other keeps the velocity
  // of its start angle.
  if (mode != LANDING || floorSlot < 0 || floorSlot > 4) return;
  // The target is taken for its left edge, so its right edge ends up over the floor target.
  double dx = kFloorTargets[floorSlot] - x - kMarkerWidth;
  const double dy = kFloorY - y;
  if (dx == 0) dx = 0.00001;
  // Fired level with the floor it keeps the velocity of its angle; it does not move there.
  if (dy > 0) headTowards(std::atan2(dy, dx));
  if (dy < 0) headTowards(std::atan2(dy, dx) + kFullTurn);
}

void FallingMarker::step(Game& game) {
  checkOffScreen(game);
  if (mode == LANDING) {
    ++counter;
    if (y < kFloorY) move();
    // The counter runs from firing, flight included: a marker that lands after 50 steps waits 70
    // more.
    if (y >= kFloorY && counter >= kLandingWait) {
      game.bctl.fireWithParams(15, kColumnTag, static_cast<int>(x), kColumnY, kColumnSpeed, 0,
                               COLUMN, 0, 0, 0);
      spent = true;
    }
  } else if (mode == WARNING) {
    ++counter;
    // A warning marker disappears once its counter passes 60.
    if (counter > kWarningSteps) spent = true;
  }
}

void OilDrop::step(Game& game) {
  checkOffScreen(game);
  switch (mode) {
    case ORBIT:
      // Phase 0 marks the first step, when the orbit angle is taken from startAngle.
      if (phase == 0) {
        orbitAngle = startAngle * kRadiansPerDegree;
        phase = startAngle;
      }
      x = std::cos(orbitAngle) * kOrbitRadius + centreX;
      y = std::sin(orbitAngle) * kOrbitRadius + centreY;
      phase += kOrbitTurnDegrees;
      if (phase > 360) phase -= 360;
      orbitAngle = kRadiansPerDegree * phase;
      // The sum is truncated toward zero: a centre of 10 with vx 0.7 stays at 10, but with vx -0.7
      // it drops to 9.
      centreX = static_cast<int>(centreX + vx);
      centreY = static_cast<int>(centreY + vy);
      break;
    case FLYING:
    case FLYING_TOO:
      move();
      break;
    case SLOW_FALL:
      phase += 1;
      // vy gains gravity only once every 20 steps, so the fall is slow.
      if (phase >= kSlowFallEvery) {
        phase = 0;
        vy += kGravity;
      }
      move();
      break;
    case SLOW_FALL_DRAG:
      phase += 1;
      if (phase >= kDragFallEvery) {
        phase = 0;
        vy += kGravity;
        // With drag 0.5, vx 1.2 goes to 0.7, then 0.2, then 0, and stays there.
        vx = slowDown(vx, kDrag);
      }
      move();
      break;
    default:
      break;
  }
}

SlidingWall::SlidingWall(const Game& game, const ShotStart& start, double p1, double p2)
    : Projectile(game, start), mode(static_cast<int>(p1)) {
  const int subMode = static_cast<int>(p2);
  // Any other mode keeps the position, velocity and rotation of a column.
  if (mode != SLIDING || (subMode != 0 && subMode != 1)) return;
  const bool fromLeft = subMode == 0;
  x = fromLeft ? 32 : 608;
  y = fromLeft ? 160 : 320;
  vx = fromLeft ? speed : -speed;
  vy = 0;
  rotation = fromLeft ? kUpsideDown : 0;
  // x and y changed after the base constructor, so the screen position is worked out again.
  updateScreenPosition(game);
}

void SlidingWall::step(Game& game) {
  checkOffScreen(game);
  if (mode == SLIDING) {
    move();
  } else if (mode == COLUMN) {
    ++counter;
    // After 40 counted steps the column is spent and fires a pillar 128 above its own y.
    if (counter > kColumnSteps) {
      spent = true;
      game.bctl.fireWithParams(16, kPillarTag, static_cast<int>(x),
                               static_cast<int>(y - kPillarRise), kPillarSpeed, 0, 0, 0, 0, 0);
    }
  }
}

void SlidingWall::draw(Game& game) const {
  game.dx2d.drawSprite(*picture, {.rotation = static_cast<float>(rotation),
                                  .x = static_cast<float>(screenX),
                                  .y = static_cast<float>(screenY)});
}

void Pillar::step(Game& game) {
  checkOffScreen(game);
  // Only mode 0 times out; other pillars last until the off-screen check ends them.
  if (mode != 0) return;
  ++counter;
  if (counter > kPillarSteps) spent = true;
}

void BlinkingMine::step(Game& game) {
  checkOffScreen(game);
  switch (phase) {
    case MINE_FLYING:
      move();
      --flightFrames;
      if (flightFrames < 0) phase = MINE_HOLDING;
      break;
    case MINE_HOLDING:
      --holdFrames;
      if (holdFrames < 0) phase = MINE_BLINKING;
      break;
    case MINE_BLINKING:
      // The mine flips between shown and hidden every fourth step and is gone after 11 flips,
      // about 44 steps.
      if (blinkCounter >= kMineBlinkEvery) {
        blinkCounter = 0;
        hidden = !hidden;
        ++blinkCount;
      } else {
        ++blinkCounter;
      }
      if (blinkCount > kMineBlinks) phase = MINE_GONE;
      break;
    case MINE_GONE:
      spent = true;
      break;
  }
}

void BlinkingMine::draw(Game& game) const {
  if (!hidden) drawPlain(game);
}

HitResult BlinkingMine::boxTest(const HitBox& box, Game&) {
  // A blinking or gone mine cannot hit anything.
  if (phase != MINE_FLYING && phase != MINE_HOLDING) return {};
  return hitTest(box);
}

WeavingShot::WeavingShot(const Game& game, const ShotStart& start, int fuseSteps, int count,
                         int step)
    : Projectile(game, start),
      weaveStep(step),
      fuse(fuseSteps),
      burstCount(count),
      // No burst count, no bullets: the spacing is never used then.
      burstSpacing(count != 0 ? 360 / count : 0),
      angle(start.angle) {}

void WeavingShot::step(Game& game) {
  checkOffScreen(game);
  // The fuse is counted down to -1 first: fuse 5 bursts on the seventh step. Eight bullets are
  // spaced 45 degrees apart, 0 to 315.
  if (fuse < 0) {
    for (int i = 0; i < burstCount; ++i) {
      game.bctl.fire(0, ownerTag, static_cast<int>(x), static_cast<int>(y), speed,
                     i * burstSpacing);
    }
    spent = true;
  } else {
    --fuse;
  }
  weavePhase += weaveStep;
  // Only a value above 360 wraps, so a phase of exactly 360 is kept.
  if (weavePhase > 360) weavePhase %= 360;
  // The forward and side speeds are kept in vx and vy.
  vx = speed;
  // The side speed swings between plus and minus twice the forward speed along the line at right
  // angles to the shot's angle.
  vy = std::cos(degToRad(weavePhase)) * 2 * speed;
  x += std::cos(degToRad(angle)) * vx + std::cos(degToRad(angle + 90)) * vy;
  y += std::sin(degToRad(angle)) * vx + std::sin(degToRad(angle + 90)) * vy;
}
