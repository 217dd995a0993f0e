#pragma once
#include "shot/projectile.h"

// Kind 5: the special attack's cut-in picture over a darkened screen. While one exists the
// world stands still. It fades in, slides in, holds, slides out and fades out.
struct CutIn : Projectile {
  int holdCounter = 0;
  int backdropAlpha = 0;
  int phase = 0;
  const TextureSlot* backdrop = nullptr;

  // x and y are the scroll position, so the picture moves in screen terms.
  CutIn(const Game& game, const ShotStart& start);
  void step(Game& game);
  void draw(Game& game) const;
};

// Kind 6: the screen-wide flash that sweeps from the left edge across the screen, hurting
// every enemy it overlaps without being used up.
struct FlashSweep : Projectile {
  int phase = 0;

  FlashSweep(const Game& game, const ShotStart& start);
  void step(Game& game);
  void draw(Game& game) const;
  HitResult boxTest(const HitBox& box, Game& game);
};
