#pragma once
#include "shot/projectile.h"

// Kind 4, the player's shot: keeps its hit mark, so it is gone after the frame it hits in,
// and feeds the special-attack charge.
struct PlayerShot : Projectile {
  bool toggle = false;
  int toggleCounter = 0;
  const TextureSlot* firstPicture = nullptr;

  PlayerShot(const Game& game, const ShotStart& start)
      : Projectile(game, start), firstPicture(start.pictures) {}
  void step(Game& game);
  // Mirrored when it does not fly right.
  void draw(Game& game) const;
  HitResult boxTest(const HitBox& box, Game& game);
};

// Kind 12, the oil boss's bullet: flies, or (mode 2) stands for p3 frames.
struct OilShot : Projectile {
  int mode = 0;
  double frames = 0;
  int counter = 0;

  OilShot(const Game& game, const ShotStart& start, double p1, double p3)
      : Projectile(game, start), mode(static_cast<int>(p1)), frames(p3) {}
  void step(Game& game);
};

// Kind 21: bounces off the screen edges until its bounces are used up.
struct BouncingShot : Projectile {
  int bounces = 0;

  BouncingShot(const Game& game, const ShotStart& start, int bouncesLeft)
      : Projectile(game, start), bounces(bouncesLeft) {}
  void step(Game& game);
};
