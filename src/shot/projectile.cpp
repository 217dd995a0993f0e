/*
 * Sets up and moves the shared projectile record: launch fills it from the fire arguments, and the
 * off-screen check and hit test each write its spent mark.
 */
#include "shot/projectile.h"

#include <cmath>

#include "core/angles.h"
#include "world/game.h"

void Projectile::launch(const Game& game, const ShotStart& start) {
  kind = start.kind;
  const ShotKindInfo& info = kShotKinds[kind];
  x = start.x;
  y = start.y;
  width = info.width;
  height = info.height;
  updateScreenPosition(game);
  speed = start.speed;
  // Speed has to be set first, because headTowards scales the unit direction by it.
  headTowards(degToRad(start.angle));
  picture = start.pictures;
  spent = false;
  ownerTag = start.ownerTag;
}

void Projectile::checkOffScreen(const Game& game) {
  updateScreenPosition(game);
  spent = offScreen();
}

void Projectile::headTowards(double heading) {
  vx = std::cos(heading) * speed;
  vy = std::sin(heading) * speed;
}

HitResult Projectile::hitTest(const HitBox& box) {
  if (!overlaps(box)) return {};
  spent = true;
  return hitValue();
}
