#pragma once

class Game;

// The enemy controller: every enemy, kinds 1 to 22.
class ECtl {
 public:
  explicit ECtl(Game& game) : game_(game) {}
  bool init();
  void placeEnemy(int tileX, int tileY, int kind);
  void update();
  void draw();
  int countEnemies(int kind) const;
  int totalEnemies() const;
  void clearEnemies();
  void release();

 private:
  Game& game_;
};
