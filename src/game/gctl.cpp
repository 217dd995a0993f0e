#include "game/gctl.h"

#include <algorithm>

#include "world/game.h"

namespace {

struct SceneRow {
  bool showsTimeAndScore = true;
  int keyTileX = 0;
  int keyTileY = 0;
  int keyKind = 0;    // the enemy placed on entry whose removal ends the scene; 0: none
  int clearedTo = 0;  // the scene requested once no key enemy is left
  int timeLimit = 0;  // seconds; 0 keeps the previous limit
  int music = -1;     // -1: silence
  bool resetsScore = false;
  int tilesWide = 0;
  int tilesHigh = 0;
  const char* mapFailure = nullptr;
};

constexpr SceneRow kScenes[] = {
    {.showsTimeAndScore = false,
     .keyTileX = 3,
     .keyTileY = 0,
     .keyKind = 13,
     .clearedTo = SCENE_STAGE1,
     .music = 6,
     .resetsScore = true,
     .tilesWide = 20,
     .tilesHigh = 15,
     .mapFailure = "Ma0.intiClass"},
    {.keyTileX = 145,
     .keyTileY = 26,
     .keyKind = 1,
     .clearedTo = SCENE_ARENA1,
     .timeLimit = 300,
     .music = 0,
     .tilesWide = 160,
     .tilesHigh = 30,
     .mapFailure = "Ma1.intiClass"},
    {.keyTileX = 137,
     .keyTileY = 9,
     .keyKind = 1,
     .clearedTo = SCENE_ARENA2,
     .timeLimit = 350,
     .music = 1,
     .tilesWide = 140,
     .tilesHigh = 75,
     .mapFailure = "Ma2.intiClass"},
    {.keyTileX = 295,
     .keyTileY = 17,
     .keyKind = 1,
     .clearedTo = SCENE_ARENA3,
     .timeLimit = 400,
     .music = 2,
     .tilesWide = 300,
     .tilesHigh = 165,
     .mapFailure = "Ma3.intiClass"},
    {.showsTimeAndScore = false, .music = 7},
    {.keyTileX = 8,
     .keyTileY = 4,
     .keyKind = 18,
     .clearedTo = SCENE_STAGE2,
     .timeLimit = 300,
     .music = 3,
     .tilesWide = 20,
     .tilesHigh = 15,
     .mapFailure = "MaB1.initClass"},
    {.keyTileX = 16,
     .keyTileY = 8,
     .keyKind = 21,
     .clearedTo = SCENE_STAGE3,
     .timeLimit = 300,
     .music = 4,
     .tilesWide = 20,
     .tilesHigh = 15,
     .mapFailure = "MaB2.initClass"},
    {.keyTileX = 16,
     .keyTileY = 5,
     .keyKind = 19,
     .clearedTo = SCENE_ARENA4,
     .timeLimit = 300,
     .music = 5,
     .tilesWide = 20,
     .tilesHigh = 15,
     .mapFailure = "MaB3.initClass"},
    // The last arena plays the first stage's piece again.
    {.keyTileX = 10,
     .keyTileY = 0,
     .keyKind = 22,
     .clearedTo = SCENE_ENDING,
     .timeLimit = 300,
     .music = 0,
     .tilesWide = 20,
     .tilesHigh = 15,
     .mapFailure = "MaB4.initClass"},
    {.showsTimeAndScore = false},
};

// A scene number outside the table enters nothing and shows nothing.
constexpr SceneRow kNoScene = {.showsTimeAndScore = false};

const SceneRow& sceneRow(int scene) {
  constexpr int count = static_cast<int>(std::size(kScenes));
  return scene >= 0 && scene < count ? kScenes[scene] : kNoScene;
}

// The cut-in of the special attack holds the world still while it plays.
constexpr int kCutInKind = 5;
constexpr int kEndingPeriod = 20;
constexpr int kLowTimeSeconds = 60;
constexpr int kGameOverResultY = 300;
constexpr int kEndingResultY = 352;

}  // namespace

GCtl::GCtl(Game& game)
    : input(game.platform.input, game.platform.dialogs),
      eyeCatch(game.dx2d),
      hud(game.dx2d),
      game_(game) {}

bool GCtl::init() {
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
  if (!eyeCatch.active && waitsForButton && buttonPressed()) requestScene(SCENE_TITLE);
  if (eyeCatch.update()) changeScene();
  game_.player.control();
  game_.bctl.update();
}

void GCtl::checkProgression() {
  const SceneRow& row = sceneRow(scene);
  if (row.keyKind == 0 || eyeCatch.active) return;
  if (game_.ectl.countEnemies(row.keyKind) < 1) requestScene(row.clearedTo);
}

void GCtl::updateTimeLimit() {
  currentTick = game_.platform.clock.ticks();
  // Unsigned difference, so that the tick counter wrapping around costs nothing.
  const std::uint32_t elapsedSeconds = (currentTick - startTick) / 1000;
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
  return std::any_of(keys.begin() + SLOT_B1, keys.begin() + SLOT_B4 + 1,
                     [](KeyState key) { return key == KEY_PRESSED; });
}

int GCtl::keyEnemyKind() const {
  return sceneRow(scene).keyKind;
}

bool GCtl::draw() {
  if (!game_.dx2d.bigen()) {
    game_.showMessage("DX2D.bigen");
    return false;
  }
  const SceneRow& row = sceneRow(scene);
  if (TileMap* map = sceneMap(scene)) {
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
    endingPage = std::clamp(endingCounter.tick(), 0, Hud::kEndingPages - 1);
    hud.drawEndingPage(endingPage);
    hud.drawResult(kEndingResultY);
  } else if (scene == SCENE_GAME_OVER) {
    hud.drawGameOver();
    hud.drawResult(kGameOverResultY);
  } else if (row.showsTimeAndScore) {
    hud.drawScore();
  }
  eyeCatch.draw();
  game_.dx2d.present();
  return true;
}

void GCtl::requestScene(int n) {
  if (eyeCatch.active) return;
  eyeCatch.start();
  nextScene = game_.help.redirect(scene, n);
}

bool GCtl::changeScene() {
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
  startTick = game_.platform.clock.ticks();
  const SceneRow& row = sceneRow(scene);
  if (row.resetsScore) game_.score = 0;
  game_.help.entered(scene, game_.score);
  if (row.timeLimit > 0) timeLimit = row.timeLimit;
  if (row.music >= 0) game_.music.play(row.music);
  return true;
}

bool GCtl::loadScene(int n) {
  if (n == SCENE_ENDING) {
    endingCounter.init(kEndingPeriod);
    return true;
  }
  TileMap* map = sceneMap(n);
  if (!map) return true;
  const SceneRow& row = sceneRow(n);
  if (!initSceneMap(n)) {
    // Nobody would release what the failed map had loaded before it stopped.
    map->release(game_);
    game_.showMessage(row.mapFailure);
    return false;
  }
  game_.ectl.placeEnemy(row.keyTileX, row.keyTileY, row.keyKind);
  return true;
}

int GCtl::mapWidthTiles() const {
  return sceneRow(scene).tilesWide;
}
int GCtl::mapHeightTiles() const {
  return sceneRow(scene).tilesHigh;
}

void GCtl::releasePictures() {
  hud.releasePictures();
  eyeCatch.release();
}

CollisionAnswer GCtl::collide(const MotionRecord& motion) {
  TileMap* map = sceneMap(scene);
  return map ? map->collide(motion) : CollisionAnswer{};
}

void GCtl::setMapScroll(int x, int y) {
  if (TileMap* map = sceneMap(scene)) map->setPosition(x, y);
}

void GCtl::releaseSceneMap() {
  if (TileMap* map = sceneMap(scene)) map->release(game_);
}

TileMap* GCtl::sceneMap(int n) {
  switch (n) {
    case SCENE_TITLE:
      return &ma0;
    case SCENE_STAGE1:
      return &ma1;
    case SCENE_STAGE2:
      return &ma2;
    case SCENE_STAGE3:
      return &ma3;
    case SCENE_ARENA1:
      return &maB1;
    case SCENE_ARENA2:
      return &maB2;
    case SCENE_ARENA3:
      return &maB3;
    case SCENE_ARENA4:
      return &maB4;
    default:
      return nullptr;
  }
}

bool GCtl::initSceneMap(int n) {
  switch (n) {
    case SCENE_TITLE:
      return ma0.intiClass(game_);
    case SCENE_STAGE1:
      return ma1.intiClass(game_);
    case SCENE_STAGE2:
      return ma2.intiClass(game_);
    case SCENE_STAGE3:
      return ma3.intiClass(game_);
    case SCENE_ARENA1:
      return maB1.initClass(game_);
    case SCENE_ARENA2:
      return maB2.initClass(game_);
    case SCENE_ARENA3:
      return maB3.initClass(game_);
    case SCENE_ARENA4:
      return maB4.initClass(game_);
    default:
      return false;
  }
}
