#pragma once
#include <limits>

#include "enemy/enemy.h"

// The stage enemies and the two targets. Each record is built at a tile position and updated
// once a frame by ECtl; `counter` holds each kind's main count or state.

// Ways of moving that the kittens share with the stage kinds.

// The hopper's: pushes on when stuck, walks between hops, hops at random intervals
// (`counter` counts down to the next hop).
void hop(Game& game, Enemy& enemy, int& stuckFrames, int& lastX);
// The mimic's: the player's walk mirrored, and a jump when the player rises above `refY`,
// which is refreshed from the player's height when `refreshRef` holds.
void copyPlayersWalk(Enemy& enemy, bool refreshRef, int& refY, bool& jumped, int& animFrames);

// The target at the end of a stage: falls to the ground and waits to be destroyed.
struct BossGate : Enemy {
  static constexpr int kKind = 1;
  BossGate(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);
};

// Drifts down and right through everything; untouchable, and nothing places it.
struct Drifter : Enemy {
  static constexpr int kKind = 2;
  Drifter(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);
};

// Walks and hops at random intervals; `counter` counts down to the next hop.
struct Hopper : Enemy {
  static constexpr int kKind = 3;
  Hopper(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) { counter = 200; }
  void update(Game& game);

  int stuckFrames = 0;
  int lastX = 0;
};

// Rises out of its hiding place while the player is near; `counter` is its state.
struct Popper : Enemy {
  static constexpr int kKind = 4;
  static constexpr int kResting = 0;
  static constexpr int kRising = 1;
  static constexpr int kSinking = 2;
  Popper(Game& game, int tileX, int tileY)
      : Enemy(game, kKind, tileX, tileY), homeY(static_cast<int>(y)) {}
  void update(Game& game);

  int riseFrames = 0;
  int homeY = 0;
};

// Flies straight at the player.
struct Chaser : Enemy {
  static constexpr int kKind = 5;
  Chaser(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  double dx = 0;
  double dy = 0;
  // Radians; until the player is first above or below, the chaser heads level at the player.
  double heading = 0;
  bool headingKnown = false;
  double flySpeed = 1.5;
};

// Flies left on a sine wave; `counter` counts its frames on screen.
struct Waver : Enemy {
  static constexpr int kKind = 6;
  Waver(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  int wavePhase = 0;  // degrees
  bool waveDue = false;
};

// Walks against the player's motion and jumps when the player rises.
struct Mimic : Enemy {
  static constexpr int kKind = 7;
  Mimic(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  int animFrames = 0;
  // The player's height in the previous frame; the lowest value until there was one, so the
  // first frame sees no rise.
  int refY = std::numeric_limits<int>::min();
  bool jumped = false;
};

// Patrols, rushes at the player on its level and sits when it reaches it; `counter` counts
// the sitting frames.
struct Hound : Enemy {
  static constexpr int kKind = 8;
  Hound(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  int animFrames = 0;
  int chargeVx = 2;
  bool sitting = false;
};

// Stands and fires at the player's side; `counter` is its own shots in flight.
struct Turret : Enemy {
  static constexpr int kKind = 9;
  Turret(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  int fireFrames = 0;
};

// Walks to and fro.
struct Walker : Enemy {
  static constexpr int kKind = 10;
  Walker(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  int animFrames = 0;
};

// Walks, halts, fires the way it walked, walks on; `counter` is its own shots in flight.
struct Gunner : Enemy {
  static constexpr int kKind = 11;
  Gunner(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  bool facingLeft = false;
  int shotFrames = 0;
  int walkSpeed = 2;
  int stopFrames = 0;
};

// Patrols around its home and charges for good when the player stands level ahead of it.
struct Bruiser : Enemy {
  static constexpr int kKind = 12;
  Bruiser(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  int homeX = 0;
  bool enraged = false;
  int animFrames = 0;
};

// The title screen's target.
struct StartSign : Enemy {
  static constexpr int kKind = 13;
  StartSign(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  int animFrames = 0;
};
