#pragma once
#include <string>

#include "core/clock.h"
#include "core/data_folder.h"
#include "core/dialogs.h"
#include "core/random.h"
#include "enemy/ectl.h"
#include "enemy/enemy_board.h"
#include "entity/hit_box.h"
#include "entity/motion.h"
#include "game/gctl.h"
#include "game/run_help.h"
#include "media/audio.h"
#include "media/dx2d.h"
#include "media/input_device.h"
#include "media/music_player.h"
#include "media/sctl.h"
#include "player/player.h"
#include "shot/bctl.h"

// The five platform seams a game runs on, and whether it may read the player's own files.
struct Platform {
  Video& video;
  Audio& audio;
  InputDevice& input;
  Clock& clock;
  Dialogs& dialogs;
  PersonalFiles personalFiles = PersonalFiles::Read;
};

// The values each frame shares, copied at its start or carried from frame to frame.
struct GameValues {
  MotionRecord playerMotion;
  int scrollX = 0;
  int scrollY = 0;
  int mapTilesWide = 0;
  int mapTilesHigh = 0;
  int score = 0;
  int charge = 0;
  int debugCount = 0;
};

inline void hashState(StateHash& h, const GameValues& v) {
  h.add(v.playerMotion, v.scrollX, v.scrollY, v.mapTilesWide, v.mapTilesHigh, v.score, v.charge,
        v.debugCount);
}

// One game: every controller and the values each frame shares. Controllers reach each
// other through it; entity records get it as a parameter.
class Game : public GameValues {
 public:
  explicit Game(Platform platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Initialises the controllers in their fixed order; false after a failure was reported.
  bool startUp();
  // The frame's logic, then its picture unless `drawsFrames` is off: nothing in the game
  // depends on what was drawn.
  void frameStep();
  // Releases everything; tolerates a game that was only partly started.
  void shutdown();

  void showMessage(const std::string& text) { platform.dialogs.show(text); }
  CollisionAnswer collideWithMap(const MotionRecord& motion);
  void placeEnemy(int tileX, int tileY, int kind);
  HitResult testPlayerBoxes(const HitBox& box);

  Platform platform;
  Random random;
  DX2D dx2d;
  Player player;
  BCtl bctl;
  ECtl ectl;
  MusicPlayer music;
  SCtl sctl;
  GCtl gctl;
  EnemyBoard enemyBoard;

  RunHelp help;  // assists and practice; off in the game as made

  bool gameRunning = false;
  bool showHitBoxes = false;  // developer aid, toggled with F1
  bool drawsFrames = true;
};
