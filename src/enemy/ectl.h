#pragma once
#include <array>
#include <tuple>
#include <vector>

#include "enemy/bosses.h"
#include "enemy/enemy_settings.h"
#include "enemy/minions.h"
#include "enemy/ordinary_kinds.h"
#include "entity/hit_box.h"
#include "media/dx2d.h"

class Game;

// Every picture file ECtl loads, in load order; a file loaded into two slots is listed twice.
std::vector<const char*> enemyPictureFiles();

// One array per kind, in the order every pass visits them: kinds 2 to 13, then 1, then 14 to
// 22. A kind is a record with `kKind`, a constructor (Game&, tileX, tileY) and
// `update(Game&)`; adding one is adding its array here.
using EnemyArrays =
    std::tuple<std::vector<Drifter>, std::vector<Hopper>, std::vector<Popper>, std::vector<Chaser>,
               std::vector<Waver>, std::vector<Mimic>, std::vector<Hound>, std::vector<Turret>,
               std::vector<Walker>, std::vector<Gunner>, std::vector<Bruiser>,
               std::vector<StartSign>, std::vector<BossGate>, std::vector<KittenHopper>,
               std::vector<KittenWalker>, std::vector<KittenGunner>, std::vector<KittenMimic>,
               std::vector<Boss1>, std::vector<Boss3>, std::vector<MaidenMinion>,
               std::vector<Boss2>, std::vector<Boss4>>;

// Every enemy of the scene, and the kinds whose first walk is taken.
struct EnemyState {
  EnemyArrays arrays;
  std::array<bool, kEnemyKinds + 1> firstWalkDone{};  // by kind number
};

void hashState(StateHash& h, const EnemyState& enemies);

// The enemy controller: its enemies and their pictures.
class ECtl : public EnemyState {
 public:
  static constexpr int kSlotCount = 72;
  // The explosion: its first six frames, then the rest.
  static constexpr int kDeathSlotEarly = 24;
  static constexpr int kDeathSlotLate = 23;

  explicit ECtl(Game& game) : game_(game) {}
  // Loads every enemy picture; false at the first that fails.
  bool init();
  // Kinds 1 to 22; any other number places nothing.
  void placeEnemy(int tileX, int tileY, int kind);
  void update();
  // Every enemy's animate, in the order of the draw.
  void animate();
  void draw() const;
  // The first hit of any enemy's boxes on `box`, in array order.
  HitResult testEnemyBoxes(const HitBox& box);
  // Enemies of the kind, dying ones included; 0 for a number outside 1 to 22.
  int countEnemies(int kind) const;
  int totalEnemies() const;
  void clearEnemies();
  // Takes every enemy of the kind out of play at once (a testing aid).
  void removeKind(int kind);
  // Developer aid: every enemy's hit boxes over the picture.
  void drawHitBoxes() const;
  void release();

  const TextureSlot* pictureSlot(int slot) const { return &slots_[slot]; }
  // The first enemy of a kind, dying or not; none when the kind has none.
  const Enemy* firstEnemy(int kind) const;
  // True once per kind and game: the first of its enemies to stand on the ground starts
  // walking.
  bool claimFirstWalk(int kind);
  // The array of one kind, for the kinds' own tests and tools.
  template <class Kind>
  std::vector<Kind>& enemiesOf() {
    return std::get<std::vector<Kind>>(arrays);
  }

 private:
  template <class Visit>
  void forEachArray(Visit&& visit) {
    std::apply([&](auto&... array) { (visit(array), ...); }, arrays);
  }
  template <class Visit>
  void forEachArray(Visit&& visit) const {
    std::apply([&](const auto&... array) { (visit(array), ...); }, arrays);
  }

  Game& game_;
  std::array<TextureSlot, kSlotCount> slots_{};
};
