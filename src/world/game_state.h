#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/clock.h"
#include "core/random.h"
#include "enemy/ectl.h"
#include "enemy/enemy_board.h"
#include "game/eye_catch.h"
#include "game/gctl.h"
#include "game/hud.h"
#include "map/tile_map.h"
#include "media/key_state.h"
#include "player/player.h"
#include "shot/shot_arrays.h"
#include "world/game.h"

// Everything of a running game that changes while it plays, as the value structs of its
// parts: restoring it and stepping on gives the same frames as the run it was taken from. A
// part's new field goes into its struct and is saved, restored and hashed with it. The state
// points into the game's own picture tables, so it is restored into the game it was saved
// from; restoring into another scene swaps the scene maps' pictures as a scene change does.
struct GameState {
  std::int64_t clockFrames = 0;
  Random random;
  GameValues values;
  PlayerState player;
  SceneState scene;
  KeyStates sceneKeys{};
  EyeCatchState eyeCatch;
  HudDigits hud;
  std::array<MapView, kSceneMaps> maps;
  EnemyState enemies;
  ShotArrays shots;
  EnemyBoard enemyBoard;
  std::string debugText;  // written each frame, never shown
};

GameState saveGameState(const Game& game, const VirtualClock& clock);
void restoreGameState(Game& game, VirtualClock& clock, const GameState& state);
// A hash of the same values, for telling apart games that went different ways.
std::uint64_t hashGameState(const Game& game, const VirtualClock& clock);
