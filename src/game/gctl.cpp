/*
 * Runs the scene flow. update steps the world of a map scene, watches the time limit, and asks for
 * the next scene when the key enemy is gone or a button is pressed on the last screens.
 * requestScene starts the eye-catch and records nextScene; the switch itself happens in
 * changeScene, on the frame the eye-catch answers covered. Each scene's row from sceneInfo chooses
 * its map, music, time limit and key enemy.
 */
#include "game/gctl.h"

#include <algorithm>

#include "shot/projectile.h"
#include "world/game.h"

namespace {

// Each PageCounter page lasts period + 1 ticks, so every ending page stays for 21 animate calls.
constexpr int kEndingPeriod = 20;
constexpr int kLowTimeSeconds = 60;
constexpr int kGameOverResultY = 300;
constexpr int kEndingResultY = 352;

// Each map's set-up, by map number; the title and stage maps call theirs intiClass.
using MapInit = bool (*)(GCtl&, Game&);
// Indexed by a scene row's map number, in the same order as maps().
constexpr MapInit kMapInits[kSceneMaps] = {
    [](GCtl& g, Game& game) { return g.ma0.intiClass(game); },
    [](GCtl& g, Game& game) { return g.ma1.intiClass(game); },
    [](GCtl& g, Game& game) { return g.ma2.intiClass(game); },
    [](GCtl& g, Game& game) { return g.ma3.intiClass(game); },
    [](GCtl& g, Game& game) { return g.maB1.initClass(game); },
    [](GCtl& g, Game& game) { return g.maB2.initClass(game); },
    [](GCtl& g, Game& game) { return g.maB3.initClass(game); },
    [](GCtl& g, Game& game) { return g.maB4.initClass(game); },
};

}  // namespace

GCtl::GCtl(Game& game)
    : input(game.platform.input, game.platform.dialogs, game.platform.personalFiles),
      eyeCatch(game.dx2d),
      hud(game.dx2d),
      game_(game) {}

bool GCtl::init() {
  // After the first call this does nothing. The first call loads the HUD and panels, then enters
  // nextScene with no old scene to tear down.
  if (initialised) return true;
  if (!hud.loadPictures()) return false;
  if (!eyeCatch.initEyeChath()) {
    game_.showMessage("ECC.initEyeChath()");
    return false;
  }
  if (!changeScene()) return false;
  initialised = true;
  return true;
}

void GCtl::update() {
  // Only the scenes with a map have a world, and a cut-in holds it still.
  TileMap* map = sceneMap(scene);
  // While bctl holds any shot of kCutInKind, the player, enemies and map pause, but the shots and
  // the player's controls still run below.
  if (map && game_.bctl.count(kCutInKind) < 1) {
    game_.player.update();
    game_.ectl.update();
    map->update();
    scrollX = static_cast<int>(map->getX());
    scrollY = static_cast<int>(map->getY());
    checkProgression();
    if (scene != SCENE_TITLE) updateTimeLimit();
  }
  const bool waitsForButton =
      scene == SCENE_GAME_OVER || (scene == SCENE_ENDING && endingPage == Hud::kEndingPages - 1);
  if (!eyeCatch.active && waitsForButton && buttonPressed()) requestScene(sceneInfo(scene).next);
  // This is true only in the covered frame, so the old scene disappears behind the panels.
  if (eyeCatch.update()) changeScene();
  game_.player.control();
  game_.bctl.update();
}

void GCtl::checkProgression() {
  const SceneInfo& row = sceneInfo(scene);
  // A key kind of 0 marks a scene with no key enemy. When the last key enemy is gone the change
  // starts once, and later frames skip this while the eye-catch runs.
  if (row.keyKind == 0 || eyeCatch.active) return;
  if (game_.ectl.countEnemies(row.keyKind) < 1) requestScene(row.next);
}

void GCtl::updateTimeLimit() {
  currentTick = game_.platform.clock.ticks();
  // Unsigned difference, so that the tick counter wrapping around costs nothing.
  const std::uint32_t elapsedSeconds = (currentTick - startTick) / 1000;
  // With a 300-second limit and 241 seconds gone, 59 remain and lowTime turns on; at 0 the
  // player's hp is set to 0.
  timeLeft = timeLimit - static_cast<int>(elapsedSeconds);
  if (timeLeft <= 0) {
    timeLeft = 0;
    game_.player.hp = 0;
  }
  lowTime = timeLeft < kLowTimeSeconds;
  hud.updateDigits(timeLeft, game_.score);
}

bool GCtl::buttonPressed() {
  const KeyStates keys = readKeys();
  // A press on any of the slots B1 to B4, inclusive, counts.
  return std::any_of(keys.begin() + SLOT_B1, keys.begin() + SLOT_B4 + 1,
                     [](KeyState key) { return key == KEY_PRESSED; });
}

int GCtl::keyEnemyKind() const {
  return sceneInfo(scene).keyKind;
}

void GCtl::animate() {
  if (sceneMap(scene)) {
    game_.player.animate();
    game_.ectl.animate();
  }
  if (scene == SCENE_ENDING) {
    // The counter keeps running, but the page stops at the last one.
    endingPage = std::clamp(endingCounter.tick(), 0, Hud::kEndingPages - 1);
  }
}

bool GCtl::draw() const {
  if (!game_.dx2d.bigen()) {
    game_.showMessage("DX2D.bigen");
    return false;
  }
  const SceneInfo& row = sceneInfo(scene);
  if (const TileMap* map = sceneMap(scene)) {
    map->draw(game_);
    game_.player.draw();
    game_.ectl.draw();
    game_.bctl.draw();
    if (game_.showHitBoxes) {
      game_.player.hitBoxes.drawBoxes(game_.dx2d, game_.scrollX, game_.scrollY);
      game_.ectl.drawHitBoxes();
    }
    if (row.showsTimeAndScore) hud.drawTime(lowTime);
  }
  if (scene == SCENE_ENDING) {
    hud.drawEndingPage(endingPage);
    hud.drawResult(kEndingResultY);
  } else if (scene == SCENE_GAME_OVER) {
    hud.drawGameOver();
    hud.drawResult(kGameOverResultY);
  } else if (row.showsTimeAndScore) {
    hud.drawScore();
  }
  // The eye-catch is drawn after everything else, so the panels cover the whole scene.
  eyeCatch.draw();
  game_.dx2d.present();
  return true;
}

void GCtl::requestScene(int n) {
  // While a transition runs, further requests are dropped, so the first one wins; the target
  // passes through game_.help.redirect.
  if (eyeCatch.active) return;
  eyeCatch.start();
  nextScene = game_.help.redirect(scene, n);
}

bool GCtl::changeScene() {
  // The first call, made from init, has no old scene to clear.
  if (initialised && sceneMap(scene)) {
    game_.ectl.clearEnemies();
    game_.bctl.clear();
    releaseSceneMap();
    game_.music.stop();
  }
  if (!loadScene(nextScene)) {
    game_.showMessage("Stage Change");
    return false;
  }
  game_.player.reset(nextScene);
  scene = nextScene;
  const SceneInfo& row = sceneInfo(scene);
  if (row.resetsScore) game_.score = 0;
  game_.help.entered(scene, game_.score);
  // A row without a limit keeps the previous scene's limit, and a negative music value starts
  // nothing.
  if (row.timeLimit > 0) timeLimit = row.timeLimit;
  if (row.music >= 0) game_.music.play(row.music);
  // Playing loads the piece, which takes real time: the limit starts once it is loaded.
  startTick = game_.platform.clock.ticks();
  return true;
}

bool GCtl::loadScene(int n) {
  if (n == SCENE_ENDING) {
    endingCounter.init(kEndingPeriod);
    return true;
  }
  TileMap* map = sceneMap(n);
  // Scenes other than the ending that have no map need no loading.
  if (!map) return true;
  const SceneInfo& row = sceneInfo(n);
  if (!kMapInits[row.map](*this, game_)) {
    // Nobody would release what the failed map had loaded before it stopped.
    map->release(game_);
    game_.showMessage(row.mapFailure);
    return false;
  }
  // The key enemy is placed only after the map is set up, at the row's tile.
  game_.ectl.placeEnemy(row.keyTileX, row.keyTileY, row.keyKind);
  return true;
}

int GCtl::mapWidthTiles() const {
  const TileMap* map = sceneMap(scene);
  return map ? map->shape().columns : 0;
}
int GCtl::mapHeightTiles() const {
  const TileMap* map = sceneMap(scene);
  return map ? map->shape().rows : 0;
}

void GCtl::releasePictures() {
  hud.releasePictures();
  eyeCatch.release();
}

CollisionAnswer GCtl::collide(const MotionRecord& motion) {
  TileMap* map = sceneMap(scene);
  // With no map the answer's hitCell is 0, so resolveWith stops at once and nothing moves.
  return map ? map->collide(motion) : CollisionAnswer{};
}

void GCtl::setMapScroll(int x, int y) {
  if (TileMap* map = sceneMap(scene)) map->setPosition(x, y);
}

void GCtl::releaseSceneMap() {
  if (TileMap* map = sceneMap(scene)) map->release(game_);
}

std::array<TileMap*, kSceneMaps> GCtl::maps() {
  return {&ma0, &ma1, &ma2, &ma3, &maB1, &maB2, &maB3, &maB4};
}

std::array<const TileMap*, kSceneMaps> GCtl::maps() const {
  return {&ma0, &ma1, &ma2, &ma3, &maB1, &maB2, &maB3, &maB4};
}

TileMap* GCtl::sceneMap(int n) {
  const int map = sceneInfo(n).map;
  // A negative map number means the scene has no map.
  return map < 0 ? nullptr : maps()[map];
}

const TileMap* GCtl::sceneMap(int n) const {
  const int map = sceneInfo(n).map;
  return map < 0 ? nullptr : maps()[map];
}
