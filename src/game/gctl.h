#pragma once
#include <cstdint>

#include "entity/counters.h"
#include "entity/motion.h"
#include "game/eye_catch.h"
#include "game/hud.h"
#include "map/scene_maps.h"
#include "media/key_input.h"

class Game;

enum Scene {
  SCENE_TITLE = 0,
  SCENE_STAGE1 = 1,
  SCENE_STAGE2 = 2,
  SCENE_STAGE3 = 3,
  SCENE_ENDING = 4,
  SCENE_ARENA1 = 5,
  SCENE_ARENA2 = 6,
  SCENE_ARENA3 = 7,
  SCENE_ARENA4 = 8,
  SCENE_GAME_OVER = 9,
};

// The game controller: which scene runs, the frame's order of updates and draws, scene
// changes behind the eye-catch, the stage time limit, and the current map's queries.
class GCtl {
 public:
  explicit GCtl(Game& game);

  bool initController() { return input.initController(); }
  // Loads the head-up display and the eye-catch, then enters `nextScene`.
  bool init();
  void update();
  bool draw();
  // Ignored while the eye-catch runs; the scene changes when it covers the screen.
  void requestScene(int n);
  bool changeScene();
  bool loadScene(int n);

  bool eyeCatchActive() const { return eyeCatch.active; }
  // The enemy kind whose removal ends the current scene; 0 in scenes without one.
  int keyEnemyKind() const;
  int mapWidthTiles() const;
  int mapHeightTiles() const;
  CollisionAnswer collide(const MotionRecord& motion);
  void setMapScroll(int x, int y);
  void releaseSceneMap();
  void releasePictures();
  KeyStates readKeys() { return input.readKeys(); }

  int scrollX = 0;
  int scrollY = 0;
  KeyInput input;
  int endingPage = 0;
  bool lowTime = false;
  PageCounter endingCounter;
  int timeLimit = 300;
  std::uint32_t currentTick = 0;
  std::uint32_t startTick = 0;
  int timeLeft = 0;
  ECC eyeCatch;
  Hud hud;
  Ma0 ma0;
  Ma1 ma1;
  Ma2 ma2;
  Ma3 ma3;
  MaB1 maB1;
  MaB2 maB2;
  MaB3 maB3;
  MaB4 maB4;
  bool initialised = false;
  int scene = SCENE_TITLE;
  int nextScene = SCENE_TITLE;

 private:
  void checkProgression();
  void updateTimeLimit();
  bool buttonPressed();
  // The map of scene n; none in the scenes without a world.
  TileMap* sceneMap(int n);
  bool initSceneMap(int n);

  Game& game_;
};
