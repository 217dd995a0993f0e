/*
 * Builds, starts, steps and tears down one game, and passes map, enemy and player queries on to
 * the controllers that own them.
 */
#include "world/game.h"

Game::Game(Platform platform_)
    : platform(platform_),
      dx2d(platform_.video),
      player(*this),
      bctl(*this),
      ectl(*this),
      music(platform_.audio),
      sctl(platform_.audio, platform_.dialogs),
      gctl(*this) {}

bool Game::startUp() {
  // The seed is the clock's calendar seconds, so a virtual clock with a fixed epoch gives a
  // repeatable run.
  random.seed(static_cast<std::uint32_t>(platform.clock.calendarSeconds()));
  auto fail = [this](const char* part) {
    showMessage(part);
    // shutdown tolerates a partial start, so the controllers started so far are released.
    shutdown();
    return false;
  };
  if (!dx2d.init()) return fail("DX2D");
  // A missing controller is only recorded, and music's init cannot stop start-up.
  gctl.input.controllerPresent = gctl.initController();
  if (!player.init()) return fail("Player");
  if (!bctl.init()) return fail("BCtl");
  if (!ectl.init()) return fail("ECtl");
  music.init();
  if (!sctl.init()) return fail("SCtl");
  if (!gctl.init()) return fail("GCtl");
  showMessage("初期化終了");
  gameRunning = true;
  return true;
}

void Game::frameStep() {
  if (!gameRunning) return;
  // These are copied before update, so every part of the frame reads the same start-of-frame
  // values.
  playerMotion = player.copyMotion();
  scrollX = gctl.scrollX;
  scrollY = gctl.scrollY;
  mapTilesWide = gctl.mapWidthTiles();
  mapTilesHigh = gctl.mapHeightTiles();
  gctl.update();
  gctl.animate();
  if (drawsFrames) gctl.draw();
}

void Game::shutdown() {
  gameRunning = false;
  dx2d.release();
  gctl.releasePictures();
  gctl.releaseSceneMap();
  player.release();
  bctl.release();
  ectl.release();
  sctl.release();
  music.release();
}

CollisionAnswer Game::collideWithMap(const MotionRecord& motion) {
  return gctl.collide(motion);
}

void Game::placeEnemy(int tileX, int tileY, int kind) {
  ectl.placeEnemy(tileX, tileY, kind);
}

HitResult Game::testPlayerBoxes(const HitBox& box) {
  return player.testBoxes(box);
}
