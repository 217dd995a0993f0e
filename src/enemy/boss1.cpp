/*
 * Drives the first boss through a loop of walks, three-way spread shots, wall charges and kitten
 * recalls, each one an ActionScheduler slot ticked once a frame from update. A finished action
 * schedules its successor in finish, which also swaps in a charge after two spreads, and a recall
 * after a charge when the board holds more than eleven minions. A charge that hits a wall while
 * grounded bounces back and summons three kittens. The recall raises the board's recall flag, and
 * the next summon clears it.
 */
#include "enemy/bosses.h"
#include "world/game.h"

namespace {
constexpr int kSpreadShotKind = 7;
constexpr int kSpreadShotSpeed = 3;
constexpr int kWalkPictureFrames = 19;
constexpr int kChargePictureFrames = 5;
constexpr int kWindUpFrames = 60;
constexpr int kChargeFrames = 300;
constexpr double kChargeSpeed = 6;
constexpr double kBounceSpeed = 2;
// The picture of a spread shot and of the call to the kittens, and the one before the call.
constexpr int kCallPicture = 3;
constexpr int kReadyPicture = 2;
constexpr int kRecallWaitFrames = 60;
// The board's count at which the boss summons no more, and above which it calls back.
constexpr int kSummonLimit = 13;
constexpr int kRecallAbove = 11;
constexpr int kKittenKinds = 4;
constexpr int kFirstKittenKind = 14;
constexpr int kKittenColumns = 16;
constexpr int kFirstKittenColumn = 3;
constexpr int kKittenRow = 2;

// Charge steps.
constexpr int kWindUp = 1;
constexpr int kRunning = 2;
constexpr int kBouncing = 3;
constexpr int kMissedWall = 5;
constexpr int kChargeDone = 6;
}  // namespace

// Flips between pictures 0 and 1 once animFrames exceeds limit, so with limit 19 the picture
// changes every 20 calls; from any other picture, such as the call picture, it goes to 1.
void stepBossWalk(Enemy& boss, int& animFrames, int limit) {
  ++animFrames;
  if (animFrames > limit) {
    boss.showPicture(boss.pictureIndex() == 1 ? 0 : 1);
    animFrames = 0;
  }
}

Boss1::Boss1(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {
  actions.schedule(kSpreadShot, 60);
}

void Boss1::update(Game& game) {
  if (!beginFrame(game, kKind, Reseed::Yes)) return;
  resolveAgainstMap(game);
  // Charging, it runs into the wall instead of turning at it.
  if (!actions.running(kCharge)) turnAtWalls();
  react(game);
  endMove(game, MapBottom::Clamp);

  if (!actions.running(kCharge)) {
    mirrorWhenMovingRight();
    if (vx != 0) stepBossWalk(*this, animFrames, kWalkPictureFrames);
  }
  actions.tick([&](int slot) { runAction(game, slot); });
}

void Boss1::runAction(Game& game, int slot) {
  switch (slot) {
    case kWalk:
      // A walk only sets vx, positive when mirrored, and ends in the same tick; the boss keeps
      // that speed while the next slot waits.
      vx = mirrored ? speed : -speed;
      finish(game, kWalk);
      break;
    case kSpreadShot:
      fireSpread(game);
      finish(game, kSpreadShot);
      break;
    case kCharge:
      charge(game);
      break;
    case kRecall:
      recallKittens(game);
      break;
    default:
      break;
  }
}

void Boss1::finish(Game& game, int slot) {
  actions.end(slot);
  switch (slot) {
    case kWalk:
      actions.schedule(kSpreadShot, 180);
      break;
    case kSpreadShot:
    case kCharge:
      actions.schedule(kWalk, 30);
      break;
    case kRecall:
      actions.schedule(kWalk, 180);
      break;
    default:
      break;
  }
  // Every second spread is followed by a charge instead.
  if (actions.actionRuns[kSpreadShot] > 1 && slot == kWalk) {
    actions.cancel(kSpreadShot);
    actions.schedule(kCharge, 30);
    actions.actionRuns[kSpreadShot] = 0;
  }
  // Clearing the spread count makes the walk after the recall lead back into two spreads before
  // the next charge.
  if (game.enemyBoard.minions > kRecallAbove && slot == kCharge) {
    actions.cancel(kWalk);
    actions.schedule(kRecall, 30);
    actions.actionRuns[kSpreadShot] = 0;
  }
}

void Boss1::fireSpread(Game& game) {
  vx = 0;
  showPicture(kCallPicture);
  // Facing right the spread is lopsided: its lower shot dips at 40 degrees, not 45.
  const int fromX = static_cast<int>(x + (mirrored ? 163 : 92));
  const int fromY = static_cast<int>(y + 140);
  const int facingLeft[] = {225, 180, 135};
  const int facingRight[] = {315, 0, 40};
  for (int angle : mirrored ? facingRight : facingLeft) {
    game.bctl.fire(kSpreadShotKind, kKind, fromX, fromY, kSpreadShotSpeed, angle);
  }
}

void Boss1::charge(Game& game) {
  int& step = actions.actionStep[kCharge];
  int& timer = actions.actionTimer[kCharge];
  switch (step) {
    case 0:
      vx = 0;
      timer = kWindUpFrames;
      step = kWindUp;
      break;
    case kWindUp:
      --timer;
      stepBossWalk(*this, animFrames, kChargePictureFrames);
      if (timer < 1) {
        step = kRunning;
        timer = kChargeFrames;
      }
      break;
    case kRunning:
      // vx is set only on the first running tick, while timer still holds kChargeFrames; after
      // that the charge keeps whatever speed it has.
      if (timer == kChargeFrames) vx = mirrored ? kChargeSpeed : -kChargeSpeed;
      // Touching a wall while grounded sets timer to 1, so the decrement below leaves 0, the value
      // kBouncing waits for before it starts the bounce.
      if (collision.leftWallCell == 1 && moveMode == MODE_GROUND) {
        timer = 1;
        ++step;
      }
      if (collision.rightWallCell == 1 && moveMode == MODE_GROUND) {
        timer = 1;
        ++step;
      }
      if (vx != 0) stepBossWalk(*this, animFrames, kChargePictureFrames);
      --timer;
      // 300 frames with no wall skip the bounce: the charge goes to kMissedWall and then
      // kChargeDone, and no kittens come.
      if (timer == 0 && step == kRunning) step = kMissedWall;
      break;
    case kBouncing:
      if (timer == 0) {
        // The bounce heads opposite to the charge direction set when running began.
        vx = mirrored ? -kBounceSpeed : kBounceSpeed;
        startJump();
        summonKittens(game);
      }
      ++timer;
      // More than two frames give the jump time to leave the ground before landing ends the
      // bounce; steps 4 and 5 then take one tick each before finish.
      if (timer > 2 && moveMode == MODE_GROUND) ++step;
      break;
    case kBouncing + 1:
    case kMissedWall:
      ++step;
      break;
    default:
      break;
  }
  if (step >= kChargeDone) finish(game, kCharge);
}

void Boss1::summonKittens(Game& game) {
  // Each summon places three kittens of kinds 14 to 17 in columns 3 to 18 of row 2.
  if (game.enemyBoard.minions >= kSummonLimit) return;
  game.enemyBoard.recall = 0;
  for (int i = 0; i < 3; ++i) {
    const int kind = kFirstKittenKind + game.random.next() % kKittenKinds;
    const int column = game.random.next() % kKittenColumns + kFirstKittenColumn;
    game.placeEnemy(column, kKittenRow, kind);
  }
}

void Boss1::recallKittens(Game& game) {
  int& step = actions.actionStep[kRecall];
  int& timer = actions.actionTimer[kRecall];
  switch (step) {
    case 0:
      vx = 0;
      step = 1;
      // The boss stands in the ready picture for 60 frames before it raises the recall flag; the
      // recall then ends in the same tick, at step 3.
      timer = kRecallWaitFrames;
      showPicture(kReadyPicture);
      break;
    case 1:
      --timer;
      if (timer < 1) step = 2;
      break;
    case 2:
      game.enemyBoard.recall = 1;
      showPicture(kCallPicture);
      timer = kRecallWaitFrames;
      step = 3;
      break;
    default:
      break;
  }
  if (step > 2) finish(game, kRecall);
}
