#pragma once
#include "entity/sprite_entity.h"

class Game;
struct TextureSlot;

// Whether an enemy's frame reseeds the game's generator from the calendar clock.
enum class Reseed { No, Yes };

// What the bottom of the map does to an enemy: most stand on it, a few fall out and are lost.
enum class MapBottom { Clamp, FallDeath };

// The record every enemy kind extends, with the operations and frame steps all kinds share.
// Kinds derive from it, add their fields and an `update(Game&)`; nothing is virtual.
struct Enemy : SpriteEntity {
  bool spent = false;
  MotionRecord playerView;
  int hp = 10;
  int scoreValue = 100;
  int deathFrames = 0;
  bool dying = false;
  HitBox bodyBox;
  int counter = 0;
  int lastWalkVx = 0;
  const TextureSlot* pictures = nullptr;

  // An enemy of `kind` (1 to 22) at a tile position, with its kind's settings.
  Enemy(Game& game, int kind, int tileX, int tileY);

  // The player's strike and the player's shots, tested on every BODY box.
  void takeHits(Game& game);
  // The blinking, and while dying the explosion's picture; marks the enemy spent after the
  // explosion's last picture.
  void animate(const Game& game);
  // The picture, or the explosion while dying.
  void drawEnemy(Game& game) const;

  // The steps of the common frame, for kinds to compose.

  // Steps 1 to 5: boxes follow, optional reseed, a dead enemy loses its body, the screen
  // test and the kind's first walk. False when the enemy is off the screen: the frame ends.
  bool beginFrame(Game& game, int kind, Reseed reseed = Reseed::No);
  void followBoxes(const Game& game);
  static void reseedRandom(Game& game);
  void dropBodyWhenDead();
  bool onScreen() const;
  void firstWalk(Game& game, int kind);
  // Turning rules; each acts only on the ground.
  void turnAtEdges();
  void turnAtWalls();
  // Step 7: the hit reaction (flash or takeHits) and the movement step, or the dying count.
  void react(Game& game);
  // Steps 8 to 10.
  void endMove(const Game& game, MapBottom bottom);
  void clampVelocity();
  void move();
  void keepInMap(const Game& game, MapBottom bottom);

  void startJump() { moveMode = jumpTimer.start(vy, false); }
  void showPicture(int index) { picture = pictures + index; }
  int pictureIndex() const { return static_cast<int>(picture - pictures); }
  // Facing rules: which way of moving shows the picture mirrored.
  void mirrorWhenMovingRight();
  void mirrorWhenMovingLeft();
  // The common walking cycle: picture 0 at the 9th frame, 1 at the 18th, then again.
  void stepWalkPictures(int& animFrames);
};
