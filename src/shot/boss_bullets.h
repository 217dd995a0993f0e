#pragma once
#include "shot/projectile.h"

// Kind 9: aims at the player once after 30 steps (mode 0), spirals out from where it was
// fired (mode 1), or is a bomb that bursts into six oil drops above the player (mode 2).
struct MaidenShot : Projectile {
  int mode = 0;
  double startAngle = 0;  // degrees, for the spiral
  bool started = false;
  int originX = 0;
  int originY = 0;
  int counterA = 0;  // steps flown, or the spiral's angle in degrees
  int counterB = 0;  // aim state, or the spiral's radius
  double heading = 0;

  MaidenShot(const Game& game, const ShotStart& start, double p1, double p4)
      : Projectile(game, start),
        mode(static_cast<int>(p1)),
        startAngle(p4),
        originX(start.x),
        originY(start.y) {}
  void step(Game& game);
};

// Kind 11: drops to a floor point and turns into a standing column (mode 0), or is a
// harmless warning marker (mode 1). It never hurts.
struct FallingMarker : Projectile {
  int mode = 0;
  int counter = 0;

  FallingMarker(const Game& game, const ShotStart& start, double p1, double p2);
  void step(Game& game);
  HitResult boxTest(const HitBox&, Game&) { return {}; }
};

// Kind 13: an oil drop that circles a moving centre (mode 0), flies (modes 1, 2), or falls
// under a slow gravity (mode 3, and mode 4 with drag).
struct OilDrop : Projectile {
  double phase = 0;
  int centreX = 0;
  int centreY = 0;
  int mode = 0;
  double startAngle = 0;  // degrees, for the orbit
  double orbitAngle = 0;  // radians

  OilDrop(const Game& game, const ShotStart& start, double p1, double p4)
      : Projectile(game, start),
        centreX(start.x),
        centreY(start.y),
        mode(static_cast<int>(p1)),
        startAngle(p4) {}
  void step(Game& game);
};

// Kind 15: a wall sliding along the floor from one side (mode 0), or a column that stands
// and then rises into a pillar (mode 1). Drawn turned about its top-left corner.
struct SlidingWall : Projectile {
  int mode = 0;
  double rotation = 0;  // radians
  int counter = 0;

  SlidingWall(const Game& game, const ShotStart& start, double p1, double p2);
  void step(Game& game);
  void draw(Game& game) const;
};

// Kind 16: a pillar that stands for 41 steps.
struct Pillar : Projectile {
  int mode = 0;
  int counter = 0;

  Pillar(const Game& game, const ShotStart& start, double p1)
      : Projectile(game, start), mode(static_cast<int>(p1)) {}
  void step(Game& game);
};

// Kind 17: flies, holds still, blinks and is gone; it hurts only until it blinks.
struct BlinkingMine : Projectile {
  int phase = 0;
  bool hidden = false;
  int blinkCounter = 0;
  int flightFrames = 0;
  int holdFrames = 0;
  int blinkCount = 0;

  BlinkingMine(const Game& game, const ShotStart& start, int flight, int hold)
      : Projectile(game, start), flightFrames(flight), holdFrames(hold) {}
  void step(Game& game);
  void draw(Game& game) const;
  HitResult boxTest(const HitBox& box, Game& game);
};

// Kind 20: weaves along its angle and, when its fuse has burnt, bursts into plain bullets.
struct WeavingShot : Projectile {
  int weavePhase = 0;  // degrees
  int weaveStep = 0;
  int fuse = 0;
  int burstCount = 0;
  int burstSpacing = 0;  // degrees
  int angle = 0;

  WeavingShot(const Game& game, const ShotStart& start, int fuseSteps, int count, int step);
  void step(Game& game);
};
