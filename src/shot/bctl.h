#pragma once
#include <array>
#include <memory>

#include "entity/hit_box.h"
#include "media/dx2d.h"

class Game;
struct ShotArrays;

// The shot controller: every projectile of both sides, one array per kind.
class BCtl {
 public:
  static constexpr int kKinds = 22;
  static constexpr int kPictures = 24;

  explicit BCtl(Game& game);
  ~BCtl();
  BCtl(const BCtl&) = delete;
  BCtl& operator=(const BCtl&) = delete;

  // Loads the projectile pictures in their fixed order; false at the first one missing.
  bool init();
  void update();
  void draw() const;
  // Tests `box` against one side's projectiles: filter 0 the enemies' (against the player),
  // any other value the player's (against an enemy). Only the first hit is marked.
  HitResult test(const HitBox& box, int filter);
  // Empties every array but the cut-in's, which plays out in the next scene.
  void clear();
  void release();

  int count(int kind) const;
  int countOwned(int kind, int ownerTag) const;
  int totalProjectiles() const;

  // Kinds 0, 2, 3, 4, 7 and 8.
  void fire(int kind, int ownerTag, int x, int y, int speed, int angle);
  // Kind 1: flies `delay` steps along its angle, then aims at the player once.
  void fireDelayedAim(int ownerTag, int x, int y, int speed, int angle, int delay);
  // Kinds 5 and 6, the special attack; x and y are the current scroll position.
  void fireSpecial(int kind, int x, int y);
  // Kinds 9 to 16; p1 picks the mode in most of them.
  void fireWithParams(int kind, int ownerTag, int x, int y, int speed, int angle, double p1,
                      double p2, double p3, double p4);
  // Kinds 17 (flight, hold), 18 (delay, homing frames), 19 (interval, aim count),
  // 20 (fuse, burst count, weave step) and 21 (bounces).
  void fireTimed(int kind, int ownerTag, int x, int y, int speed, int angle, int a, int b = 0,
                 int c = 0);

  ShotArrays& shots() { return *shots_; }
  const ShotArrays& shots() const { return *shots_; }
  const std::array<TextureSlot, kPictures>& pictures() const { return pictures_; }

 private:
  Game& game_;
  std::unique_ptr<ShotArrays> shots_;
  std::array<TextureSlot, kPictures> pictures_;
};
