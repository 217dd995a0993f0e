#pragma once
#include "enemy/boss_scheduler.h"
#include "enemy/enemy.h"

// The four arena bosses. The first three run their attacks through an ActionScheduler; the
// last runs a fixed cycle of bullet phases. Each is placed by the game controller when its
// arena is entered.

// The big cat: walks, fires spreads, charges to a wall and summons kittens, and calls them
// back once too many are counted.
struct Boss1 : Enemy {
  static constexpr int kKind = 18;
  // Action slots.
  static constexpr int kWalk = 0;
  static constexpr int kSpreadShot = 1;
  static constexpr int kCharge = 2;
  static constexpr int kRecall = 3;

  Boss1(Game& game, int tileX, int tileY);
  void update(Game& game);

  ActionScheduler actions;
  int animFrames = 0;

 private:
  void runAction(Game& game, int slot);
  void finish(Game& game, int slot);
  void fireSpread(Game& game);
  void charge(Game& game);
  void summonKittens(Game& game);
  void recallKittens(Game& game);
};

// The oil boss: walks, dashes and flies dropping oil, bursts a ring and sprays a sweep.
struct Boss2 : Enemy {
  static constexpr int kKind = 21;
  static constexpr int kWalk = 0;
  static constexpr int kDash = 1;
  static constexpr int kFlight = 2;
  static constexpr int kBurst = 3;
  static constexpr int kSpray = 4;

  Boss2(Game& game, int tileX, int tileY);
  void update(Game& game);

  ActionScheduler actions;
  int animFrames = 0;
  double dashSpeed = 10;
  int dropFrames = 0;  // frames to the next oil drop

 private:
  void runAction(Game& game, int slot);
  void finish(int slot);
  void dash(Game& game);
  void fly(Game& game);
  void burst(Game& game);
  void spray(Game& game);
  void stepDashPictures();
};

// The shrine maiden: marks the four spots, teleports to one with minions on the others and
// casts one of five volleys, which her minions answer.
struct Boss3 : Enemy {
  static constexpr int kKind = 19;
  static constexpr int kTeleport = 0;
  static constexpr int kCast = 1;

  Boss3(Game& game, int tileX, int tileY);
  void update(Game& game);

  ActionScheduler actions;
  int spot = 0;  // 0 to 3

 private:
  void runAction(Game& game, int slot);
  void finish(int slot);
  void teleport(Game& game);
  void cast(Game& game);
  void fireVolley(Game& game, int pattern);
};

// The final boss: five bullet phases in a fixed cycle, started when it first stands on the
// ground; it flickers faster as it weakens.
struct Boss4 : Enemy {
  static constexpr int kKind = 22;
  static constexpr int kWaitingToLand = -1;

  Boss4(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {}
  void update(Game& game);

  int phase = kWaitingToLand;
  // The phase's counters, zeroed together whenever the phase changes.
  int rounds = 0;
  int frames = 0;
  int angle = 0;
  int volleys = 0;
  int timer2 = 0;
  int animFrames = 0;
  bool animToggle = false;  // the second picture is the one shown

 private:
  void runPhase(Game& game);
  void enterPhase(int next);
  void rotatingCross(Game& game);
  void aimedRing(Game& game);
  void scatterAndHome(Game& game);
  void aimedWeave(Game& game);
  void reaimersAndBouncers(Game& game);
  int aimAtPlayer() const;
  void flicker();
};

// The walking pictures of the big bosses: after more than `limit` counted frames, picture 1
// follows 0 and 0 follows 1; any other picture gives way to 1.
void stepBossWalk(Enemy& boss, int& animFrames, int limit);
