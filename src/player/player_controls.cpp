/*
 * Reads the keys once per frame and turns them into velocity, move-mode changes and attack starts
 * for the player. control() hands the frame to the handler for the current mode, then toggles the
 * weapon choice and may fire the special attack. The jump, fall and dash timers return the next
 * move mode, which is why their results are assigned to moveMode. Each handler calls
 * startAttackOnPress, so an attack can begin on the ground, in the air or while dashing.
 */
#include "player/player.h"
#include "shot/projectile.h"
#include "world/game.h"

namespace {
constexpr int kDashFrames = 40;
constexpr int kAttackPeriod = 5;
}  // namespace

void Player::control() {
  keys = game_.gctl.readKeys();
  switch (moveMode) {
    case MODE_GROUND:
      controlOnGround();
      break;
    case MODE_RISING:
      // The flag picks the air speed: true gives twice the walking speed while steering.
      controlInAir(jumpTimer.flag);
      // Letting go of the jump button ends the rise at once.
      if (released(SLOT_B1) || vy > 0) moveMode = fallTimer.start(jumpTimer.flag);
      break;
    case MODE_FALLING:
      controlInAir(fallTimer.flag);
      break;
    case MODE_DASHING:
      controlDashing();
      break;
    default:
      break;
  }
  if (pressed(SLOT_B4)) meleeSelected = !meleeSelected;
  // Pressing B4 here also toggles the weapon this same frame; specialAttack empties the charge, so
  // it fires once per full charge.
  if (held(SLOT_B3) && held(SLOT_B4) && moveMode != MODE_DYING && game_.charge >= kFullCharge) {
    specialAttack();
  }
}

void Player::controlOnGround() {
  // Walking starts on the first held frame; the frames of a press or a release keep vx.
  if (held(SLOT_RIGHT)) {
    vx = speed;
  } else if (pressed(SLOT_RIGHT)) {
    walkCycle.init(kWalkPictures - 1);
  }
  if (held(SLOT_LEFT)) {
    vx = -speed;
  } else if (pressed(SLOT_LEFT)) {
    walkCycle.init(kWalkPictures - 1);
  }
  if (keys[SLOT_LEFT] == KEY_UP && keys[SLOT_RIGHT] == KEY_UP) vx = 0;
  startAttackOnPress();
  if (pressed(SLOT_B3)) {
    // The dash runs at double speed in the facing direction and replaces any walking vx set above.
    vx = mirrored ? -2 * speed : 2 * speed;
    moveMode = dash.set(kDashFrames);
  }
  // Checked last, so a jump pressed together with a dash replaces the dash mode.
  if (pressed(SLOT_B1)) moveMode = jumpTimer.start(vy, false);
}

void Player::controlInAir(bool fromDash) {
  steerInAir(fromDash ? 2 * speed : speed);
  startAttackOnPress();
}

void Player::steerInAir(int airSpeed) {
  if (held(SLOT_RIGHT)) vx = airSpeed;
  if (held(SLOT_LEFT)) vx = -airSpeed;
  if (keys[SLOT_LEFT] == KEY_UP && keys[SLOT_RIGHT] == KEY_UP) vx = 0;
}

void Player::controlDashing() {
  if (held(SLOT_RIGHT)) vx = 2 * speed;
  if (held(SLOT_LEFT)) vx = -2 * speed;
  if (pressed(SLOT_B1)) moveMode = jumpTimer.start(vy, true);
  startAttackOnPress();
  // Checked after the jump, so releasing B3 on the frame B1 is pressed ends in ground mode, not a
  // jump.
  if (released(SLOT_B3)) moveMode = MODE_GROUND;
}

void Player::startAttackOnPress() {
  // A press while an attack is still running is dropped, not queued.
  if (!pressed(SLOT_B2) || attackMode != ATTACK_NONE) return;
  actionTimer.init(kAttackPeriod);
  attackMode = meleeSelected ? ATTACK_SWING : ATTACK_SHOT;
}

void Player::specialAttack() {
  game_.charge = 0;
  // While the flash sweep is out, reactToHits skips the damage check, so the player cannot be
  // hurt.
  game_.bctl.fireSpecial(kCutInKind, game_.gctl.scrollX, game_.gctl.scrollY);
  game_.bctl.fireSpecial(kFlashSweepKind, game_.gctl.scrollX, game_.gctl.scrollY);
}
