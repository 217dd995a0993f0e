#pragma once

class Game;

// The shot controller: every projectile of both sides.
class BCtl {
 public:
  explicit BCtl(Game& game) : game_(game) {}
  bool init();
  void update();
  void draw();
  void clear();
  void release();
  int count(int kind) const;
  int totalProjectiles() const;

 private:
  Game& game_;
};
