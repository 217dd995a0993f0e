#pragma once
#include "entity/motion.h"
#include "media/dx2d.h"
#include "media/key_input.h"

class Game;

// The game controller: scenes, maps, time limit, draw order.
class GCtl {
 public:
  explicit GCtl(Game& game);
  bool initController() { return input.initController(); }
  bool init();
  void update();
  bool draw();
  void requestScene(int n);
  bool eyeCatchActive() const { return false; }
  int mapWidthTiles() const { return 20; }
  int mapHeightTiles() const { return 15; }
  CollisionAnswer collide(const MotionRecord& motion);
  void setMapScroll(int x, int y);
  void releaseSceneMap();
  void releasePictures();
  KeyStates readKeys() { return input.readKeys(); }

  int scrollX = 0;
  int scrollY = 0;
  int scene = 0;
  int nextScene = 0;
  int timeLeft = 0;
  KeyInput input;

 private:
  Game& game_;
  TextureSlot background_;
};
