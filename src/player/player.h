#pragma once
#include "entity/hit_box.h"
#include "entity/motion.h"

class Game;

// The player's machine.
class Player {
 public:
  explicit Player(Game& game) : game_(game) {}
  bool init();
  void reset(int scene);
  void update();
  void control();
  void draw();
  void release();
  MotionRecord copyMotion() const { return motion_; }
  HitResult testBoxes(const HitBox& box);

  int hp = 0;
  int moveMode = 0;

 private:
  Game& game_;
  MotionRecord motion_;
};
