#pragma once

class Game;
struct Projectile;

// The three aiming rules the aimed and homing kinds share. Their constants (3.14, 6.2,
// 6.283186) are the game's own and are kept apart from degToRad on purpose.

// Points the projectile's velocity (at its speed) from its bottom-right corner at the
// player's centre.
void aimAtPlayerCentre(Projectile& shot, const Game& game);

// The heading in radians, 0 to 6.283186, from the projectile's top-left corner to the
// player's; `previous` when the player is level with it.
double directionToPlayer(const Projectile& shot, const Game& game, double previous);

// A heading that turns toward the player by at most a fixed amount per frame.
struct HomingState {
  double heading = 0;
  double target = 0;
  double opposite = 0;
  bool increasing = true;
  double difference = 0;
};

// One frame of turning; sets the projectile's velocity along the new heading.
void homingStep(Projectile& shot, HomingState& homing, const Game& game, double maxTurn);
