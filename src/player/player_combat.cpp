#include "player/player.h"
#include "world/game.h"

namespace {
constexpr int kChargePerHit = 2;
// A hit's reaction counts steps of six frames: stunned for the first steps, blinking a while
// longer, and unhurt until the counter runs out.
constexpr int kHitReactionSteps = 10;
constexpr int kLastStunnedStep = 3;
constexpr int kLastBlinkingStep = 8;
constexpr int kMaxShotsInFlight = 5;
constexpr int kShotSpeed = 5;
constexpr int kShotLeftOffset = 16;  // the shot's width: it leaves just clear of the box
constexpr int kShotHeightOffset = 8;
constexpr int kSwingSteps = 3;
constexpr int kDeathPeriod = 10;
constexpr int kLastDeathStep = 10;
constexpr int kFinalArena = 8;
constexpr int kEndingScene = 4;
constexpr int kGameOverScene = 9;
}  // namespace

HitResult Player::testBoxes(const HitBox& box) {
  const HitResult result = hitBoxes.test(box);
  if (result.kind != HIT_NONE) game_.charge += kChargePerHit;
  return result;
}

void Player::reactToHits() {
  if (flash.active) {
    const int steps = flash.tick();
    stunned = steps <= kLastStunnedStep;
    if (steps > kLastBlinkingStep) blink.stop();
  } else if (moveMode != MODE_DYING && game_.bctl.count(kFlashSweepKind) <= 0) {
    checkDamage();
  }
}

void Player::checkDamage() {
  // Enemies first, then their bullets; only the first hit found counts.
  HitResult hit;
  for (const HitBox& box : hitBoxes.boxes()) {
    if (box.kind != HIT_BODY) continue;
    hit = game_.ectl.testEnemyBoxes(box);
    if (hit.kind == HIT_NONE) hit = game_.bctl.test(box, 0);
    if (hit.kind != HIT_NONE) break;
  }
  if (hit.kind != HIT_NONE && !game_.help.assists.invincible) takeHit(hit);
}

void Player::takeHit(const HitResult& hit) {
  hitBoxes.remove(swingBox);  // a running swing stops hitting
  blink.start();
  flash.init(kHitReactionSteps);
  hp -= hit.damage;
  game_.charge += kChargePerHit;
}

void Player::knockback() {
  show(PIC_DAMAGE);
  vx = mirrored ? 1 : -1;
  vy = 0;
}

void Player::startDying() {
  actionTimer.init(kDeathPeriod);
  moveMode = MODE_DYING;
  game_.sctl.play(EFFECT_DAMAGE);
}

void Player::deathStep() {
  const int step = actionTimer.tick();
  vx = 0;
  vy = -2;  // the wreck drifts upwards
  if (step == 0) {
    show(PIC_DYING_FIRST);
  } else {
    show(step % 2 == 1 ? PIC_DYING_ODD : PIC_DYING_EVEN);
  }
  if (step > kLastDeathStep) {
    game_.gctl.requestScene(scene == kFinalArena ? kEndingScene : kGameOverScene);
  }
}

void Player::attackStep() {
  if (attackMode == ATTACK_SWING) {
    swingStep();
  } else {
    shotStep();
  }
}

void Player::swingStep() {
  if (!actionTimer.running) {
    swingBoxPending = true;
    game_.sctl.play(EFFECT_SWING);
  }
  const int step = actionTimer.tick();
  if (step < kSwingSteps) {
    show(PIC_SWING + step);
  } else {
    hitBoxes.remove(swingBox);
    attackMode = ATTACK_NONE;
  }
}

void Player::shotStep() {
  if (!actionTimer.running) {
    // With five shots out the press is used up without a shot, a sound or a picture.
    if (game_.bctl.countOwned(kShotKind, kOwnShotTag) >= kMaxShotsInFlight) {
      attackMode = ATTACK_NONE;
      return;
    }
    const int shotY = static_cast<int>(y + kShotHeightOffset);
    if (mirrored) {
      game_.bctl.fire(kShotKind, kOwnShotTag, static_cast<int>(x - kShotLeftOffset), shotY,
                      kShotSpeed, 180);
    } else {
      game_.bctl.fire(kShotKind, kOwnShotTag, static_cast<int>(x + width), shotY, kShotSpeed, 0);
    }
    game_.sctl.play(EFFECT_SHOOT);
  }
  show(PIC_SHOOT);
  if (actionTimer.tick() == 1) attackMode = ATTACK_NONE;
}
