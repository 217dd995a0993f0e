#pragma once
#include "entity/hit_box.h"
#include "entity/sprite_entity.h"

class Game;
struct TextureSlot;

// What each kind is: collision size, damage and the first of its pictures (an index into
// the shot controller's slots, which are numbered in load order).
struct ShotKindInfo {
  int width = 16;
  int height = 16;
  int damage = 1;
  int pictureSlot = 0;
};

// The special attack's cut-in, which holds the world still while it plays.
inline constexpr int kCutInKind = 5;

inline constexpr ShotKindInfo kShotKinds[22] = {
    {.width = 16, .height = 16, .damage = 1, .pictureSlot = 0},     // 0 plain bullet
    {.width = 16, .height = 16, .damage = 1, .pictureSlot = 19},    // 1 delayed aim
    {.width = 32, .height = 32, .damage = 1, .pictureSlot = 1},     // 2 turret shell
    {.width = 32, .height = 32, .damage = 1, .pictureSlot = 2},     // 3 gunner shot
    {.width = 16, .height = 16, .damage = 10, .pictureSlot = 3},    // 4 player's shot
    {.width = 512, .height = 256, .damage = 0, .pictureSlot = 15},  // 5 cut-in
    {.width = 320, .height = 240, .damage = 9, .pictureSlot = 17},  // 6 flash sweep
    {.width = 64, .height = 64, .damage = 1, .pictureSlot = 5},     // 7 cat ball
    {.width = 64, .height = 64, .damage = 1, .pictureSlot = 6},     // 8 homing cat ball
    {.width = 32, .height = 32, .damage = 1, .pictureSlot = 7},     // 9 aim, spiral or bomb
    {.width = 16, .height = 16, .damage = 1, .pictureSlot = 8},     // 10 homing
    {.width = 64, .height = 64, .damage = 0, .pictureSlot = 9},     // 11 falling marker
    {.width = 32, .height = 32, .damage = 1, .pictureSlot = 10},    // 12 oil
    {.width = 16, .height = 16, .damage = 1, .pictureSlot = 11},    // 13 oil drop
    {.width = 64, .height = 64, .damage = 1, .pictureSlot = 12},    // 14 large bullet
    {.width = 64, .height = 128, .damage = 1, .pictureSlot = 13},   // 15 wall or column
    {.width = 64, .height = 256, .damage = 1, .pictureSlot = 14},   // 16 pillar
    {.width = 16, .height = 16, .damage = 1, .pictureSlot = 18},    // 17 blinking mine
    {.width = 16, .height = 16, .damage = 1, .pictureSlot = 20},    // 18 scatter, then home
    {.width = 16, .height = 16, .damage = 1, .pictureSlot = 22},    // 19 periodic re-aim
    {.width = 16, .height = 16, .damage = 1, .pictureSlot = 21},    // 20 weaving burst
    {.width = 16, .height = 16, .damage = 1, .pictureSlot = 23},    // 21 bouncing
};

// The picture files in the order they are loaded; slot n holds file n.
inline constexpr const char* kShotPictureFiles[24] = {
    "tama1.png",  "hatu2.png",  "tyun2.png", "d1.png",    "d2.png",      "neko5.png",
    "neko5.png",  "tama4.png",  "tama5.png", "tama6.png", "oil7.png",    "oil8.png",
    "tama7.png",  "tama8.png",  "tama9.png", "cut.png",   "cutback.png", "fruth.png",
    "tama11.png", "tama12.png", "tama3.png", "tama2.png", "tama13.png",  "tama14.png",
};

// The arguments every kind is fired with. `pictures` points at the kind's first slot; a kind
// with two pictures finds the second in the slot after it.
struct ShotStart {
  int kind = 0;
  int ownerTag = 0;
  int x = 0;
  int y = 0;
  int speed = 0;
  int angle = 0;
  const TextureSlot* pictures = nullptr;
};

// What every projectile record starts with; the kinds add their own fields. Its step, draw
// and box test are the plain bullet's; a kind that differs declares its own, which hide these.
struct Projectile : SpriteEntity {
  bool spent = false;
  int ownerTag = 0;  // 0 for the player's projectiles
  int kind = 0;

  Projectile(const Game& game, const ShotStart& start) { launch(game, start); }

  void step(Game& game) { standardFrame(game); }
  void draw(Game& game) const { drawPlain(game); }
  HitResult boxTest(const HitBox& box, Game&) { return hitTest(box); }

  // Position, size, picture and a velocity of `speed` along `angle` degrees.
  void launch(const Game& game, const ShotStart& start);
  // The start of most frame steps: leaving the screen marks the projectile, and replaces
  // any mark a hit left earlier in the frame, so bullets fly on after hitting.
  void checkOffScreen(const Game& game);
  void move() {
    x += vx;
    y += vy;
  }
  // The plain bullet's whole frame: off-screen check, then one move.
  void standardFrame(const Game& game) {
    checkOffScreen(game);
    move();
  }
  // Velocity of `speed` along `heading` radians.
  void headTowards(double heading);
  bool isKind(int tag) const { return ownerTag == tag; }
  HitResult hitValue() const { return {kShotKinds[kind].damage, HIT_ATTACK}; }
  // On an overlap marks the projectile and reports its damage.
  HitResult hitTest(const HitBox& box);
};

// The fields every kind shares. The kinds' own timers are left out to keep one hash for all
// kinds: a timer that matters moves these within a few frames.
inline void hashState(StateHash& h, const Projectile& shot) {
  h.add(shot.kind, shot.ownerTag, shot.spent, static_cast<const SpriteEntity&>(shot));
}

// Kinds 0, 2, 3, 7 and 14 differ only in size and picture.
using PlainShot = Projectile;
