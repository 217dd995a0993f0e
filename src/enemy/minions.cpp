/*
 * Frames of the bosses' minions, coordinated only through the shared EnemyBoard. Kittens count
 * themselves on the board when built, run the common frame with the wall turn, and answer a recall
 * value of 1 by climbing in free movement until a top height, where each takes itself off the
 * count and is spent. Maiden minions fire once when the board's order is 1, choosing bombs or a
 * homing shot by the board's pattern, and are spent when the order is 2.
 */
#include "enemy/minions.h"

#include "world/game.h"

namespace {
constexpr int kFirstCountdown = 200;
constexpr double kRecallClimb = -3;
constexpr int kLeavingHeight = 64;
constexpr int kStandingPicture = 2;
constexpr int kGunnerShot = 8;
constexpr int kGunnerShotSpeed = 6;
constexpr int kGunnerHaltFrame = 70;
constexpr int kGunnerFireFrame = 85;
constexpr int kGunnerHaltedPicture = 3;
constexpr int kMaidenOwnerTag = 19;
constexpr int kOrderFire = 1;
constexpr int kOrderLeave = 2;
constexpr int kBombPattern = 2;
constexpr int kHomingKind = 10;
constexpr int kBombKind = 9;
}  // namespace

Kitten::Kitten(Game& game, int kind, int tileX, int tileY) : Enemy(game, kind, tileX, tileY) {
  // Set for every kitten; the hopper uses it as the countdown to its first hop.
  counter = kFirstCountdown;
  // Only answerRecall takes a kitten off the count, so one that dies stays counted.
  ++game.enemyBoard.minions;
}

bool Kitten::runCommonFrame(Game& game, int kind) {
  if (!beginFrame(game, kind)) return false;
  resolveAgainstMap(game);
  turnAtWalls();
  react(game);
  endMove(game, MapBottom::Clamp);
  return true;
}

void Kitten::answerRecall(Game& game) {
  // The recall is tested each frame but acts once: free mode stops react's movement step, so the
  // climb of 3 px a frame holds.
  if (game.enemyBoard.recall == 1 && !recalled) {
    recalled = true;
    moveMode = MODE_FREE;
    vy = kRecallClimb;
  }
  // Climbing from y 256 to 64 at 3 px a frame takes 64 frames; ECtl erases the kitten after this
  // update pass.
  if (recalled && y <= kLeavingHeight) {
    --game.enemyBoard.minions;
    spent = true;
  }
}

void KittenHopper::update(Game& game) {
  if (!runCommonFrame(game, kKind)) return;
  mirrorWhenMovingRight();
  if (vx == 0) {
    showPicture(kStandingPicture);
  } else {
    stepWalkPictures(animFrames);
  }
  answerRecall(game);

  hop(game, *this, stuckFrames, lastX);
}

void KittenWalker::update(Game& game) {
  if (!runCommonFrame(game, kKind)) return;
  answerRecall(game);
  mirrorWhenMovingRight();
  if (vx == 0) vx = speed;
  stepWalkPictures(animFrames);
}

void KittenGunner::update(Game& game) {
  if (!runCommonFrame(game, kKind)) return;
  answerRecall(game);
  ++shotFrames;
  // shotFrames counts to 70 and halts, saving vx and facing; at 85 it fires, walks on and
  // restarts, so the cycle is 85 frames.
  if (!stopped && shotFrames == kGunnerHaltFrame) {
    // Facing left when vx is 0 as well as negative.
    facingLeft = !(vx > 0);
    savedVx = static_cast<int>(vx);
    vx = 0;
    stopped = true;
  } else if (stopped && shotFrames == kGunnerFireFrame) {
    // Facing left, the shot starts 10 px right of x at angle 180; otherwise at x with angle 0;
    // both 10 px above y, at speed 6.
    if (facingLeft) {
      game.bctl.fire(kGunnerShot, kKind, static_cast<int>(x + 10), static_cast<int>(y - 10),
                     kGunnerShotSpeed, 180);
    } else {
      game.bctl.fire(kGunnerShot, kKind, static_cast<int>(x), static_cast<int>(y - 10),
                     kGunnerShotSpeed, 0);
    }
    stopped = false;
    vx = savedVx;
    shotFrames = 0;
  }
  mirrorWhenMovingRight();
  if (vx == 0) {
    showPicture(kGunnerHaltedPicture);
  } else {
    stepWalkPictures(animFrames);
  }
}

void KittenMimic::update(Game& game) {
  if (!runCommonFrame(game, kKind)) return;
  answerRecall(game);
  // The height is refreshed every frame, so the kitten copies each of the player's jumps.
  copyPlayersWalk(*this, true, refY, jumped, animFrames);
}

void MaidenMinion::update(Game& game) {
  // No first walk: it hangs in free movement, and nothing gives it a velocity.
  followBoxes(game);
  reseedRandom(game);
  dropBodyWhenDead();
  if (!onScreen()) return;
  resolveAgainstMap(game);
  react(game);
  endMove(game, MapBottom::Clamp);

  mirrorWhenMovingRight();
  // ready is cleared on firing and never set again, so each minion fires once in its lifetime;
  // pattern 2 fires two bombs in opposite directions.
  if (game.enemyBoard.order == kOrderFire && ready) {
    ready = false;
    const int fromX = static_cast<int>(x + 20);
    const int fromY = static_cast<int>(y + 22);
    if (game.enemyBoard.pattern == kBombPattern) {
      game.bctl.fireWithParams(kBombKind, kMaidenOwnerTag, fromX, fromY, 3, 0, 2.0, 0, 0, 0);
      game.bctl.fireWithParams(kBombKind, kMaidenOwnerTag, fromX, fromY, 3, 180, 2.0, 0, 0, 0);
    } else {
      game.bctl.fireWithParams(kHomingKind, kMaidenOwnerTag, fromX, fromY, 3, 0, 0, 0, 0, 0);
    }
  }
  // Only minions on screen reach this line; an off-screen one returned early and stays until it is
  // on screen again.
  if (game.enemyBoard.order == kOrderLeave) spent = true;
}
