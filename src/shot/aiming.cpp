/*
 * The three aiming rules. aimAtPlayerCentre sets a new velocity once; directionToPlayer gives a
 * heading between 0 and a full turn; homingStep uses it to turn a stored heading by at most
 * maxTurn per frame.
 */
#include "shot/aiming.h"

#include <algorithm>
#include <cmath>

#include "shot/projectile.h"
#include "world/game.h"

namespace {
constexpr double kHalfTurn = 3.14;
constexpr double kHomingWrap = 6.2;
constexpr double kFullTurn = 6.283186;
}  // namespace

void aimAtPlayerCentre(Projectile& shot, const Game& game) {
  const MotionRecord& player = game.playerMotion;
  double dx = player.width / 2 + player.x - (shot.x + shot.width);
  double dy = player.height / 2 + player.y - (shot.y + shot.height);
  // Keeps dy / dx from dividing by zero.
  if (dx == 0) dx = 0.1;
  if (dy == 0) dy = 0.1;
  double heading = std::atan(dy / dx);
  // atan only covers the right half; with dx -10 and dy 10 it gives -0.785, plus 3.14 makes 2.355,
  // down and to the left.
  if (dx < 0) heading += kHalfTurn;
  shot.headTowards(heading);
}

double directionToPlayer(const Projectile& shot, const Game& game, double previous) {
  double dx = game.playerMotion.x - shot.x;
  const double dy = game.playerMotion.y - shot.y;
  if (dx == 0) dx = 0.00001;
  if (dy > 0) return std::atan2(dy, dx);
  // atan2 is negative above the shot, so a full turn is added to keep the result non-negative.
  if (dy < 0) return std::atan2(dy, dx) + kFullTurn;
  return previous;
}

void homingStep(Projectile& shot, HomingState& homing, const Game& game, double maxTurn) {
  homing.target = directionToPlayer(shot, game, homing.target);
  // The heading turns down when it lies in the half turn from the target upwards, else up; a
  // target of exactly 3.14 keeps the previous direction.
  if (homing.target < kHalfTurn) {
    homing.opposite = homing.target + kHalfTurn;
    homing.increasing = !(homing.target <= homing.heading && homing.heading < homing.opposite);
  } else if (homing.target > kHalfTurn) {
    homing.opposite = homing.target - kHalfTurn;
    homing.increasing = homing.opposite < homing.heading && homing.heading <= homing.target;
  }
  // Capped by the real gap, so the last turn lands on the target: heading 1.0, target 1.002 and
  // maxTurn 0.0035 move it by 0.002.
  homing.difference = std::min(std::abs(homing.heading - homing.target), maxTurn);
  homing.heading += homing.increasing ? homing.difference : -homing.difference;
  if (homing.heading > kHomingWrap) {
    homing.heading -= kHomingWrap;
  } else if (homing.heading < 0) {
    homing.heading += kHomingWrap;
  }
  shot.headTowards(homing.heading);
}
