#pragma once
#include "entity/counters.h"
#include "entity/hit_box.h"
#include "entity/motion.h"
#include "media/dx2d.h"

class Game;

// The record every moving thing starts with. Derived records inherit it and add their own
// fields; it stays a plain copyable value.
struct SpriteEntity {
  MotionRecord motion;
  HitBoxSet hitBoxes;
  const TextureSlot* picture = nullptr;
  int pictureWidth = 0;
  int pictureHeight = 0;
  CollisionAnswer collision;
  int moveMode = 0;
  double vx = 0;
  double vy = 0;
  bool mirrored = false;
  int speed = 0;
  int width = 0;
  int height = 0;
  double screenX = 0;
  double screenY = 0;
  double x = 0;
  double y = 0;
  int drawOffsetX = 0;
  int drawOffsetY = 0;
  FallTimer fallTimer;
  JumpTimer jumpTimer;
  Countdown dash;
  StepCounter flash;
  Blinker blink;
  int alpha = 255;
  int red = 255;
  int green = 255;
  int blue = 255;

  // Values of 0 or less keep that axis (callers pass -1); the screen position follows.
  void setPosition(const Game& game, double newX, double newY);
  // Negative cells keep that axis; the screen position is not refreshed.
  void setTilePosition(int tileX, int tileY);
  void updateScreenPosition(const Game& game);
  void updateScreenAxes(const Game& game, int doX, int doY);
  void fillMotion();
  MotionRecord copyMotion() const { return motion; }

  void fallStep() { fallTimer.step(vy); }
  void jumpStep() { jumpTimer.step(vy); }
  void checkGround();
  void dashStep();
  // Pushes the box out of the wall cells it would run into this frame (at most four
  // corrections).
  void resolveAgainstMap(Game& game);
  // The same against any query that answers a motion record with a CollisionAnswer.
  template <class Query>
  void resolveWith(Query&& collide);

  // The picture with mirroring and colour, unless the blinking hides it this frame.
  void draw(Game& game) const;
  // The picture as it is, at the screen position; projectiles draw this way.
  void drawPlain(Game& game) const;

  // True when the box lies wholly outside the 640 x 480 screen.
  bool offScreen() const;
  // Strict overlap of the entity's box with `box`; touching edges do not count.
  bool overlaps(const HitBox& box) const;
  // The colour the picture is multiplied by, as ARGB.
  unsigned colourArgb() const;

 private:
  // Moves the box against one answered wall cell.
  void applyCorrection();
};

template <class Query>
void SpriteEntity::resolveWith(Query&& collide) {
  constexpr int kMaxCorrections = 4;
  for (int corrections = 0; corrections < kMaxCorrections; ++corrections) {
    fillMotion();
    collision = collide(motion);
    // Only wall cells can be resolved; an invisible block would answer the same forever.
    if (collision.hitCell != 1) return;
    applyCorrection();
  }
}

// Every value but the picture: that is a place in the game's own picture tables, which
// another game playing the same frames holds elsewhere.
void hashState(StateHash& h, const SpriteEntity& e);
