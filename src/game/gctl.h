#pragma once
#include <array>
#include <cstdint>

#include "entity/counters.h"
#include "entity/motion.h"
#include "game/eye_catch.h"
#include "game/hud.h"
#include "game/scenes.h"
#include "map/scene_maps.h"
#include "media/key_input.h"

class Game;

// Which scene runs, how far its time has gone and how far the ending has turned.
struct SceneState {
  int scrollX = 0;
  int scrollY = 0;
  int endingPage = 0;
  bool lowTime = false;
  PageCounter endingCounter;
  int timeLimit = 300;
  std::uint32_t currentTick = 0;
  std::uint32_t startTick = 0;
  int timeLeft = 0;
  bool initialised = false;
  int scene = SCENE_TITLE;
  int nextScene = SCENE_TITLE;
};

inline void hashState(StateHash& h, const SceneState& s) {
  h.add(s.scrollX, s.scrollY, s.endingPage, s.lowTime, s.endingCounter, s.timeLimit, s.currentTick,
        s.startTick, s.timeLeft, s.initialised, s.scene, s.nextScene);
}

// The game controller: which scene runs, the frame's order of updates and draws, scene
// changes behind the eye-catch, the stage time limit, and the current map's queries.
class GCtl : public SceneState {
 public:
  explicit GCtl(Game& game);

  bool initController() { return input.initController(); }
  // Loads the head-up display and the eye-catch, then enters `nextScene`.
  bool init();
  void update();
  // The state changes that go with the frame's picture, at the point of the frame where it
  // is drawn: the blinking, the explosions' ends and the ending's pages.
  void animate();
  bool draw() const;
  // Ignored while the eye-catch runs; the scene changes when it covers the screen.
  void requestScene(int n);
  bool changeScene();
  bool loadScene(int n);

  bool eyeCatchActive() const { return eyeCatch.active; }
  // The enemy kind whose removal ends the current scene; 0 in scenes without one.
  int keyEnemyKind() const;
  int mapWidthTiles() const;
  int mapHeightTiles() const;
  // The map of scene n; none in the scenes without a world.
  TileMap* sceneMap(int n);
  const TileMap* sceneMap(int n) const;
  // By map number, as the table of scenes numbers them.
  std::array<TileMap*, kSceneMaps> maps();
  std::array<const TileMap*, kSceneMaps> maps() const;
  CollisionAnswer collide(const MotionRecord& motion);
  void setMapScroll(int x, int y);
  void releaseSceneMap();
  void releasePictures();
  KeyStates readKeys() { return input.readKeys(); }

  KeyInput input;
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

 private:
  void checkProgression();
  void updateTimeLimit();
  bool buttonPressed();

  Game& game_;
};
