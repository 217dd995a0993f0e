/*
 * Copies a game's changing values into a GameState and back, and hashes them. Each part is
 * assigned through its value-struct base, so loaded pictures and other resources stay where they
 * are.
 */
#include "world/game_state.h"

GameState saveGameState(const Game& game, const VirtualClock& clock) {
  const GCtl& gctl = game.gctl;
  GameState state{
      .clockFrames = clock.frames(),
      .random = game.random,
      .values = game,
      .player = game.player,
      .scene = gctl,
      .sceneKeys = gctl.input.keys,
      .eyeCatch = gctl.eyeCatch,
      .hud = gctl.hud,
      .maps = {},
      .enemies = game.ectl,
      .shots = game.bctl.shots(),
      .enemyBoard = game.enemyBoard,
      .debugText = game.dx2d.debugText,
  };
  // The maps are held by pointer, so each is copied out by value.
  const auto maps = gctl.maps();
  for (int i = 0; i < kSceneMaps; ++i) state.maps[i] = *maps[i];
  return state;
}

void restoreGameState(Game& game, VirtualClock& clock, const GameState& state) {
  GCtl& gctl = game.gctl;
  // This comparison must come before the scene is overwritten below. On a scene change, the old
  // scene's map releases its pictures and the restored scene's background is loaded.
  if (gctl.scene != state.scene.scene) {
    if (TileMap* left = gctl.sceneMap(gctl.scene)) left->release(game);
    if (TileMap* back = gctl.sceneMap(state.scene.scene)) {
      back->loadPictures(game, back->backgroundFile);
    }
  }
  clock.setFrames(state.clockFrames);
  game.random = state.random;
  static_cast<GameValues&>(game) = state.values;
  static_cast<PlayerState&>(game.player) = state.player;
  static_cast<SceneState&>(gctl) = state.scene;
  gctl.input.keys = state.sceneKeys;
  static_cast<EyeCatchState&>(gctl.eyeCatch) = state.eyeCatch;
  static_cast<HudDigits&>(gctl.hud) = state.hud;
  const auto maps = gctl.maps();
  for (int i = 0; i < kSceneMaps; ++i) static_cast<MapView&>(*maps[i]) = state.maps[i];
  static_cast<EnemyState&>(game.ectl) = state.enemies;
  game.bctl.shots() = state.shots;
  game.enemyBoard = state.enemyBoard;
  game.dx2d.debugText = state.debugText;
}

std::uint64_t hashGameState(const Game& game, const VirtualClock& clock) {
  // The hash is taken from the saved copy, so whatever is saved is also hashed; the random
  // generator adds only its state.
  const GameState state = saveGameState(game, clock);
  StateHash h;
  h.add(state.clockFrames, state.random.state(), state.values, state.player, state.scene,
        state.sceneKeys, state.eyeCatch, state.hud, state.maps, state.enemies, state.shots,
        state.enemyBoard, state.debugText);
  return h.value();
}
