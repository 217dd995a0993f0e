#pragma once
#include <limits>

#include "enemy/enemy.h"

// The bosses' minions. Kittens are summoned by the first boss and answer its recall through
// the enemy board; maiden minions are placed by the shrine maiden and answer her orders.

// What the four kittens share: each counts itself on the board when built (and is never
// uncounted by dying) and flies off when recalled.
struct Kitten : Enemy {
  Kitten(Game& game, int kind, int tileX, int tileY);
  // The common frame with the wall turn; false when off the screen.
  bool runCommonFrame(Game& game, int kind);
  // Rises once recalled and leaves, uncounted, near the top of the arena.
  void answerRecall(Game& game);

  int animFrames = 0;
  bool recalled = false;
};

// Hops about like the stage hopper; `counter` counts down to the next hop.
struct KittenHopper : Kitten {
  static constexpr int kKind = 14;
  KittenHopper(Game& game, int tileX, int tileY) : Kitten(game, kKind, tileX, tileY) {}
  void update(Game& game);

  int stuckFrames = 0;
  int lastX = 0;
};

// Walks to and fro.
struct KittenWalker : Kitten {
  static constexpr int kKind = 15;
  KittenWalker(Game& game, int tileX, int tileY) : Kitten(game, kKind, tileX, tileY) {}
  void update(Game& game);
};

// Walks, halts, fires a homing cat ball the way it walked, walks on as before.
struct KittenGunner : Kitten {
  static constexpr int kKind = 16;
  KittenGunner(Game& game, int tileX, int tileY) : Kitten(game, kKind, tileX, tileY) {}
  void update(Game& game);

  bool stopped = false;
  bool facingLeft = false;
  int shotFrames = 0;
  int savedVx = 0;
};

// Walks against the player's motion and jumps when the player rises, like the stage mimic.
struct KittenMimic : Kitten {
  static constexpr int kKind = 17;
  KittenMimic(Game& game, int tileX, int tileY) : Kitten(game, kKind, tileX, tileY) {}
  void update(Game& game);

  // The player's height in the previous frame; the lowest value until there was one, so the
  // first frame sees no rise.
  int refY = std::numeric_limits<int>::min();
  bool jumped = false;
};

// Hangs on its spot, fires once when ordered and leaves when dismissed; harmless to touch.
struct MaidenMinion : Enemy {
  static constexpr int kKind = 20;
  MaidenMinion(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  bool ready = true;
};
