#include "world/game_state.h"

#include <cstring>

#include "world/game.h"

struct GameStateAccess {
  static EnemyArrays& arrays(ECtl& ectl) { return ectl.arrays_; }
  static const EnemyArrays& arrays(const ECtl& ectl) { return ectl.arrays_; }
  static auto& firstWalkDone(ECtl& ectl) { return ectl.firstWalkDone_; }
  static const auto& firstWalkDone(const ECtl& ectl) { return ectl.firstWalkDone_; }
};

namespace {

// One list of the player's fields, used in both directions.
template <class To, class From>
void copyPlayer(To& to, const From& from) {
  static_cast<SpriteEntity&>(to) = static_cast<const SpriteEntity&>(from);
  to.hp = from.hp;
  to.scene = from.scene;
  to.attackMode = from.attackMode;
  to.meleeSelected = from.meleeSelected;
  to.keys = from.keys;
  to.holdViewX = from.holdViewX;
  to.holdViewY = from.holdViewY;
  to.walkCycle = from.walkCycle;
  to.actionTimer = from.actionTimer;
  to.bodyBox = from.bodyBox;
  to.swingBox = from.swingBox;
  to.stunned = from.stunned;
  to.chargeLevel = from.chargeLevel;
  to.iconAlpha = from.iconAlpha;
  to.swingBoxPending = from.swingBoxPending;
}

template <class To, class From>
void copyMapView(To& to, const From& from) {
  to.fineX = from.fineX;
  to.fineY = from.fineY;
  to.cellX = from.cellX;
  to.cellY = from.cellY;
}

std::array<TileMap*, kSceneMaps> sceneMaps(GCtl& g) {
  return {&g.ma0, &g.ma1, &g.ma2, &g.ma3, &g.maB1, &g.maB2, &g.maB3, &g.maB4};
}

std::array<const TileMap*, kSceneMaps> sceneMaps(const GCtl& g) {
  return {&g.ma0, &g.ma1, &g.ma2, &g.ma3, &g.maB1, &g.maB2, &g.maB3, &g.maB4};
}

// The map of a scene; none in the ending and the game over.
TileMap* mapOfScene(GCtl& g, int scene) {
  constexpr int kMapIndex[] = {0, 1, 2, 3, -1, 4, 5, 6, 7, -1};
  if (scene < 0 || scene >= static_cast<int>(std::size(kMapIndex))) return nullptr;
  const int index = kMapIndex[scene];
  return index < 0 ? nullptr : sceneMaps(g)[index];
}

// The same fields of the game controller, in both directions.
template <class To, class From>
void copyControllerCounters(To& to, const From& from) {
  to.scrollX = from.scrollX;
  to.scrollY = from.scrollY;
  to.endingPage = from.endingPage;
  to.lowTime = from.lowTime;
  to.endingCounter = from.endingCounter;
  to.timeLimit = from.timeLimit;
  to.currentTick = from.currentTick;
  to.startTick = from.startTick;
  to.timeLeft = from.timeLeft;
  to.initialised = from.initialised;
  to.scene = from.scene;
  to.nextScene = from.nextScene;
}

// FNV-1a over the bytes of each value added.
class Hasher {
 public:
  void add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3ull;
    }
  }
  void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
  void add(bool value) { add(value ? 1 : 0); }
  // memcpy rather than std::bit_cast, which the browser build's C++ library lacks.
  void add(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    add(bits);
  }
  template <class T, std::size_t N>
  void add(const std::array<T, N>& values) {
    for (const T& value : values) add(value);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

void hashEntity(Hasher& h, const SpriteEntity& e) {
  h.add(e.x);
  h.add(e.y);
  h.add(e.vx);
  h.add(e.vy);
  h.add(e.moveMode);
  h.add(e.mirrored);
  h.add(e.width);
  h.add(e.height);
  h.add(e.fallTimer.t);
  h.add(e.jumpTimer.t);
  h.add(e.dash.remaining);
  h.add(e.flash.active);
  h.add(e.flash.steps);
  h.add(e.flash.subCount);
  h.add(e.blink.count);
  h.add(e.blink.visible);
  h.add(static_cast<int>(e.hitBoxes.boxes().size()));
}

template <class Kind>
void hashEnemy(Hasher& h, const Kind& e) {
  h.add(Kind::kKind);
  hashEntity(h, e);
  h.add(e.hp);
  h.add(e.dying);
  h.add(e.deathFrames);
  h.add(e.counter);
  if constexpr (requires { e.actions; }) {
    h.add(e.actions.actionState);
    h.add(e.actions.actionDelay);
    h.add(e.actions.actionStep);
    h.add(e.actions.actionTimer);
  }
  if constexpr (requires { e.phase; }) {
    h.add(e.phase);
    h.add(e.rounds);
    h.add(e.frames);
    h.add(e.timer2);
  }
}

}  // namespace

GameState saveGameState(const Game& game, const VirtualClock& clock) {
  GameState state;
  state.clockFrames = clock.frames();
  state.random = game.random;
  copyPlayer(state.player, game.player);
  state.shots = game.bctl.shots();
  state.enemies = GameStateAccess::arrays(game.ectl);
  state.firstWalkDone = GameStateAccess::firstWalkDone(game.ectl);

  const GCtl& gctl = game.gctl;
  GameControllerValues& g = state.gctl;
  copyControllerCounters(g, gctl);
  g.keys = gctl.input.keys;
  g.eyeCatchActive = gctl.eyeCatch.active;
  g.eyeCatchSpeed = gctl.eyeCatch.speed;
  g.eyeCatchPhase = gctl.eyeCatch.phase;
  g.eyeCatchProgress = gctl.eyeCatch.progress;
  g.eyeCatchHorizontal = gctl.eyeCatch.horizontal;
  g.timeDigits = gctl.hud.timeDigits;
  g.scoreDigits = gctl.hud.scoreDigits;
  const auto maps = sceneMaps(gctl);
  for (int i = 0; i < kSceneMaps; ++i) {
    g.maps[i].view = *maps[i];
    copyMapView(g.maps[i], *maps[i]);
  }

  state.enemyBoard = game.enemyBoard;
  state.playerMotion = game.playerMotion;
  state.scrollX = game.scrollX;
  state.scrollY = game.scrollY;
  state.mapTilesWide = game.mapTilesWide;
  state.mapTilesHigh = game.mapTilesHigh;
  state.score = game.score;
  state.charge = game.charge;
  state.debugCount = game.debugCount;
  state.debugText = game.dx2d.debugText;
  return state;
}

void restoreGameState(Game& game, VirtualClock& clock, const GameState& state) {
  if (game.gctl.scene != state.gctl.scene) {
    if (TileMap* left = mapOfScene(game.gctl, game.gctl.scene)) left->release(game);
    if (TileMap* back = mapOfScene(game.gctl, state.gctl.scene)) {
      back->loadPictures(game, back->backgroundFile);
    }
  }
  clock.setFrames(state.clockFrames);
  game.random = state.random;
  copyPlayer(game.player, state.player);
  game.bctl.shots() = state.shots;
  GameStateAccess::arrays(game.ectl) = state.enemies;
  GameStateAccess::firstWalkDone(game.ectl) = state.firstWalkDone;

  GCtl& gctl = game.gctl;
  const GameControllerValues& g = state.gctl;
  copyControllerCounters(gctl, g);
  gctl.input.keys = g.keys;
  gctl.eyeCatch.active = g.eyeCatchActive;
  gctl.eyeCatch.speed = g.eyeCatchSpeed;
  gctl.eyeCatch.phase = g.eyeCatchPhase;
  gctl.eyeCatch.progress = g.eyeCatchProgress;
  gctl.eyeCatch.horizontal = g.eyeCatchHorizontal;
  gctl.hud.timeDigits = g.timeDigits;
  gctl.hud.scoreDigits = g.scoreDigits;
  const auto maps = sceneMaps(gctl);
  for (int i = 0; i < kSceneMaps; ++i) {
    static_cast<SpriteEntity&>(*maps[i]) = g.maps[i].view;
    copyMapView(*maps[i], g.maps[i]);
  }

  game.enemyBoard = state.enemyBoard;
  game.playerMotion = state.playerMotion;
  game.scrollX = state.scrollX;
  game.scrollY = state.scrollY;
  game.mapTilesWide = state.mapTilesWide;
  game.mapTilesHigh = state.mapTilesHigh;
  game.score = state.score;
  game.charge = state.charge;
  game.debugCount = state.debugCount;
  game.dx2d.debugText = state.debugText;
}

std::uint64_t hashGameState(const Game& game, const VirtualClock& clock) {
  Hasher h;
  h.add(static_cast<std::uint64_t>(clock.frames()));
  h.add(static_cast<std::uint64_t>(game.random.state()));
  h.add(game.score);
  h.add(game.charge);
  h.add(game.enemyBoard.minions);
  h.add(game.enemyBoard.recall);
  h.add(game.enemyBoard.pattern);
  h.add(game.enemyBoard.order);

  const GCtl& gctl = game.gctl;
  h.add(gctl.scene);
  h.add(gctl.nextScene);
  h.add(gctl.eyeCatch.active);
  h.add(gctl.eyeCatch.progress);
  h.add(gctl.eyeCatch.phase);
  h.add(gctl.timeLeft);
  h.add(static_cast<int>(gctl.startTick));
  h.add(gctl.endingPage);
  h.add(gctl.endingCounter.pages);
  h.add(gctl.endingCounter.subCount);
  h.add(gctl.scrollX);
  h.add(gctl.scrollY);
  for (KeyState key : gctl.input.keys) h.add(static_cast<int>(key));

  const Player& p = game.player;
  hashEntity(h, p);
  h.add(p.hp);
  h.add(p.attackMode);
  h.add(p.meleeSelected);
  h.add(p.stunned);
  h.add(p.actionTimer.pages);
  h.add(p.actionTimer.subCount);
  h.add(p.walkCycle.frame);
  h.add(p.walkCycle.subCount);

  for (bool claimed : GameStateAccess::firstWalkDone(game.ectl)) h.add(claimed);
  std::apply(
      [&](const auto&... array) {
        (([&] {
           h.add(static_cast<int>(array.size()));
           for (const auto& enemy : array) hashEnemy(h, enemy);
         }()),
         ...);
      },
      GameStateAccess::arrays(game.ectl));
  std::apply(
      [&](const auto&... array) {
        (([&] {
           h.add(static_cast<int>(array.size()));
           for (const Projectile& shot : array) {
             h.add(shot.kind);
             h.add(shot.ownerTag);
             h.add(shot.spent);
             hashEntity(h, shot);
           }
         }()),
         ...);
      },
      game.bctl.shots().arrays);
  return h.value();
}
