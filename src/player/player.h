#pragma once
#include <array>

#include "entity/hit_box.h"
#include "entity/sprite_entity.h"
#include "media/dx2d.h"
#include "media/key_state.h"
#include "player/player_pictures.h"

class Game;

enum AttackMode { ATTACK_NONE = 0, ATTACK_SWING = 1, ATTACK_SHOT = 2 };

// The special attack needs a full charge; the charge never shows more.
inline constexpr int kFullCharge = 15;

// Everything of the machine that changes while it plays.
struct PlayerState : SpriteEntity {
  int hp = 0;
  int scene = 0;
  int attackMode = ATTACK_NONE;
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
  // A new swing box joins the set at the next follow: until it is placed it must not strike.
  bool swingBoxPending = false;
};

inline void hashState(StateHash& h, const PlayerState& p) {
  h.add(static_cast<const SpriteEntity&>(p), p.hp, p.scene, p.attackMode, p.meleeSelected, p.keys,
        p.holdViewX, p.holdViewY, p.walkCycle, p.actionTimer, p.bodyBox, p.swingBox, p.stunned,
        p.chargeLevel, p.iconAlpha, p.swingBoxPending);
}

// The player's machine: its state steered by the keys, which also moves the camera, and its
// pictures.
class Player : public PlayerState {
 public:
  explicit Player(Game& game);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Loads the pictures in slot order; false at the first one missing.
  bool init();
  // Prepares the machine for scene n: falling from the top, full hit points.
  void reset(int n);
  // Turns this frame's key states into actions.
  void control();
  // One frame of the machine's world logic.
  void update();
  // What the frame's picture moves on: the blinking, and hit points shown no lower than 0.
  void animate();
  // The gauges, the weapon icons and the machine.
  void draw() const;
  void release();
  // The enemies' test against the swing; each strike that lands adds to the charge.
  HitResult testBoxes(const HitBox& box);

  std::array<TextureSlot, kPlayerPictureCount> pictures{};

  // The projectile kind of the machine's gun.
  static constexpr int kShotKind = 4;

 private:
  static constexpr int kFlashSweepKind = 6;
  static constexpr int kOwnShotTag = 0;

  bool held(int slot) const { return keys[slot] == KEY_HELD; }
  bool pressed(int slot) const { return keys[slot] == KEY_PRESSED; }
  bool released(int slot) const { return keys[slot] == KEY_RELEASED; }
  void show(int slot) { picture = &pictures[slot]; }

  void controlOnGround();
  void controlInAir(bool fromDash);
  void controlDashing();
  void steerInAir(int airSpeed);
  void startAttackOnPress();
  void specialAttack();

  void placeHitBoxes();
  void reactToHits();
  void checkDamage();
  void takeHit(const HitResult& hit);
  void knockback();
  void startDying();
  void deathStep();
  void modeStep();
  void attackStep();
  void swingStep();
  void shotStep();
  void updateFacing();
  void moveWithinMap();
  void updateChargeLevel();
  void fadeWeaponIcons();
  void scrollView();

  Game& game_;
};
