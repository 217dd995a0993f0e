#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/clock.h"
#include "core/random.h"
#include "enemy/ectl.h"
#include "enemy/enemy_board.h"
#include "entity/counters.h"
#include "entity/sprite_entity.h"
#include "media/key_state.h"
#include "shot/shot_arrays.h"

class Game;

// The player's values, field for field, without its pictures (loaded once, never changed).
struct PlayerValues : SpriteEntity {
  int hp = 0;
  int scene = 0;
  int attackMode = 0;
  bool meleeSelected = true;
  KeyStates keys{};
  bool holdViewX = false;
  bool holdViewY = false;
  FrameCycle walkCycle;
  PageCounter actionTimer;
  HitBox bodyBox;
  HitBox swingBox;
  bool stunned = false;
  int chargeLevel = 0;
  int iconAlpha = 0;
  bool swingBoxPending = false;
};

// Where one map's view stands. Its cells and pictures are level data, loaded again whenever
// its scene is entered, so they are not part of a running game's state.
struct MapView {
  SpriteEntity view;
  int fineX = 0;
  int fineY = 0;
  int cellX = 0;
  int cellY = 0;
};

inline constexpr int kSceneMaps = 8;

struct GameControllerValues {
  int scrollX = 0;
  int scrollY = 0;
  KeyStates keys{};
  int endingPage = 0;
  bool lowTime = false;
  PageCounter endingCounter;
  int timeLimit = 0;
  std::uint32_t currentTick = 0;
  std::uint32_t startTick = 0;
  int timeLeft = 0;
  bool eyeCatchActive = false;
  int eyeCatchSpeed = 0;
  int eyeCatchPhase = 0;
  int eyeCatchProgress = 0;
  bool eyeCatchHorizontal = false;
  std::array<int, 3> timeDigits{};
  std::array<int, 5> scoreDigits{};
  std::array<MapView, kSceneMaps> maps;
  bool initialised = false;
  int scene = 0;
  int nextScene = 0;
};

// Everything of a running game that changes while it plays: restoring it and stepping on
// gives the same frames as the run it was taken from. It points into the game's own picture
// tables, so it is restored into the game it was saved from; restoring into another scene
// swaps the scene maps' pictures as a scene change does.
struct GameState {
  std::int64_t clockFrames = 0;
  Random random;
  PlayerValues player;
  ShotArrays shots;
  EnemyArrays enemies;
  std::array<bool, kEnemyKinds + 1> firstWalkDone{};
  GameControllerValues gctl;
  EnemyBoard enemyBoard;
  MotionRecord playerMotion;
  int scrollX = 0;
  int scrollY = 0;
  int mapTilesWide = 0;
  int mapTilesHigh = 0;
  int score = 0;
  int charge = 0;
  int debugCount = 0;
  std::string debugText;
};

GameState saveGameState(const Game& game, const VirtualClock& clock);
void restoreGameState(Game& game, VirtualClock& clock, const GameState& state);
// A hash of the values play depends on: the clock, the generator, the counters, the player,
// every enemy and projectile, the scene and its transition.
std::uint64_t hashGameState(const Game& game, const VirtualClock& clock);
