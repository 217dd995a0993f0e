/*
 * Drives the walking enemy kinds: each update runs the shared map, turning and reaction steps,
 * then applies its kind's own rule for speed and pictures. The hopping and player-copying rules
 * live in free helpers that take their counters by reference, so that state stays in the enemy's
 * fields between frames.
 */
#include "enemy/ordinary_kinds.h"
#include "world/game.h"

namespace {
constexpr int kHopperStuckLimit = 4;
constexpr int kWalkSpeed = 2;
constexpr int kHoundSightY = 30;
constexpr int kHoundReachX = 16;
constexpr int kHoundReachY = 8;
constexpr int kHoundSitFrames = 60;
constexpr int kBruiserSight = 170;
constexpr int kBruiserChargeSpeed = 8;
constexpr int kBruiserRange = 100;
constexpr int kMimicStepFrames = 6;
}  // namespace

// Two timers share enemy.counter. It counts down on ground frames, and once it is below 2 the
// enemy jumps and the counter is refilled. A counter of 0 drops to -1 on the first ground frame,
// so the enemy jumps at once; after that the gap is 90 to 139 ground frames.
void hop(Game& game, Enemy& enemy, int& stuckFrames, int& lastX) {
  if (enemy.x == lastX && enemy.moveMode == MODE_GROUND) {
    ++stuckFrames;
  } else if (enemy.x != lastX) {
    lastX = static_cast<int>(enemy.x);
    stuckFrames = 0;
  }
  // After five ground frames in a row without x changing, the enemy is pushed off at its own
  // speed.
  if (stuckFrames > kHopperStuckLimit) {
    enemy.vx = enemy.mirrored ? enemy.speed : -enemy.speed;
    stuckFrames = 0;
  }
  if (enemy.moveMode == MODE_GROUND) {
    --enemy.counter;
    if (enemy.lastWalkVx == 0) enemy.lastWalkVx = enemy.mirrored ? -kWalkSpeed : kWalkSpeed;
    if (enemy.vx == 0) enemy.vx = enemy.lastWalkVx;
  }
  if (enemy.counter < 2) {
    enemy.lastWalkVx = static_cast<int>(enemy.vx);
    enemy.counter = game.random.next() % 50 + 90;
    enemy.startJump();
  }
  enemy.mirrorWhenMovingRight();
}

void copyPlayersWalk(Enemy& enemy, bool refreshRef, int& refY, bool& jumped, int& animFrames) {
  enemy.vx = -enemy.playerView.vx;
  // Y grows downwards, so a negative rise means the player stands higher than at refY. jumped
  // allows one jump per rise, and it clears only when the enemy is on the ground and the player is
  // level again.
  const double rise = enemy.playerView.y - refY;
  if (enemy.moveMode == MODE_GROUND && rise < 0 && !jumped) {
    enemy.startJump();
    jumped = true;
  }
  if (enemy.moveMode == MODE_GROUND && rise == 0 && jumped) jumped = false;
  // refY moves only when the caller asks; Mimic asks when its counter is 0.
  if (refreshRef) refY = static_cast<int>(enemy.playerView.y);
  enemy.mirrorWhenMovingLeft();
  if (enemy.vx != 0) {
    ++animFrames;
    // The picture flips between 0 and 1 on every seventh moving frame.
    if (animFrames > kMimicStepFrames) {
      enemy.showPicture(enemy.pictureIndex() == 0 ? 1 : 0);
      animFrames = 0;
    }
  }
}

void Hopper::update(Game& game) {
  if (!beginFrame(game, kKind, Reseed::Yes)) return;
  resolveAgainstMap(game);
  turnAtEdges();
  turnAtWalls();
  react(game);
  endMove(game, MapBottom::FallDeath);
  hop(game, *this, stuckFrames, lastX);
}

void Mimic::update(Game& game) {
  if (!beginFrame(game, kKind)) return;
  resolveAgainstMap(game);
  if (moveMode == MODE_GROUND) {
    // It stops at edges and walls instead of turning: its direction is the player's business.
    if ((collision.belowLeftCell == 0 && vx < 0) || (collision.belowRightCell == 0 && vx > 0) ||
        (collision.leftWallCell == 1 && vx < 0) || (collision.rightWallCell == 1 && vx > 0)) {
      vx = 0;
    }
  }
  react(game);
  endMove(game, MapBottom::FallDeath);

  copyPlayersWalk(*this, counter == 0, refY, jumped, animFrames);
}

void Hound::update(Game& game) {
  if (!beginFrame(game, kKind)) return;
  resolveAgainstMap(game);
  turnAtEdges();
  if (!sitting) turnAtWalls();
  react(game);
  endMove(game, MapBottom::Clamp);

  mirrorWhenMovingRight();
  const double toPlayerX = playerView.x - x;
  const double toPlayerY = playerView.y - y;
  // It sees the player within 30 pixels up or down, at any distance across, and walks toward it at
  // 2.
  if (playerView.y - kHoundSightY <= y && y <= playerView.y + kHoundSightY && !sitting) {
    vx = playerView.x < x ? -kWalkSpeed : kWalkSpeed;
    chargeVx = static_cast<int>(vx);
  }
  // Reaching the player sits it down. The counter restarts on each frame the player stays within
  // 16 across and 8 up or down, so it gets up only 61 frames after the player leaves that box.
  if (-kHoundReachX <= toPlayerX && toPlayerX <= kHoundReachX && -kHoundReachY <= toPlayerY &&
      toPlayerY <= kHoundReachY) {
    vx = 0;
    sitting = true;
    counter = 0;
  }
  if (sitting) {
    ++counter;
    if (counter > kHoundSitFrames) sitting = false;
  }
  if (vx == 0) {
    showPicture(2);
  } else {
    stepWalkPictures(animFrames);
  }
  if (vx == 0 && !sitting) vx = chargeVx;
}

void Walker::update(Game& game) {
  if (!beginFrame(game, kKind)) return;
  resolveAgainstMap(game);
  turnAtEdges();
  turnAtWalls();
  react(game);
  endMove(game, MapBottom::Clamp);

  mirrored = vx >= 0;
  stepWalkPictures(animFrames);
  if (vx == 0) vx = kWalkSpeed;
}

void Bruiser::update(Game& game) {
  if (!beginFrame(game, kKind)) return;
  resolveAgainstMap(game);
  if (!enraged) {
    turnAtEdges();
    turnAtWalls();
  }
  react(game);
  endMove(game, MapBottom::FallDeath);

  // A home of 0 means none has been recorded yet, so the first frame takes the current x.
  if (homeX == 0) homeX = static_cast<int>(x);
  if (!enraged) vx = vx < 0 ? -speed : speed;
  // Only a player standing exactly level with it is seen.
  const double ahead = x - playerView.x;
  const bool level = y == playerView.y;
  // Moving right, it sees a level player up to 170 pixels to the right; moving left, up to 170
  // pixels to the left. Once it sees one, it charges at 8 and stops turning at edges and walls.
  if (!enraged && vx > 0 && level && -kBruiserSight <= ahead && ahead <= 0) {
    enraged = true;
    vx = kBruiserChargeSpeed;
  } else if (!enraged && vx < 0 && level && 0 <= ahead && ahead <= kBruiserSight) {
    enraged = true;
    vx = -kBruiserChargeSpeed;
  } else if (!enraged) {
    // While unprovoked, it turns back once it is more than 100 pixels from home.
    if (homeX - x < -kBruiserRange) vx = -speed;
    if (homeX - x > kBruiserRange) vx = speed;
  }
  mirrorWhenMovingRight();
  ++animFrames;
  if (animFrames == 9) showPicture(0);
  if (animFrames == 18) {
    showPicture(1);
    animFrames = 0;
  }
  // Once animFrames has restarted at 4, the nine-frame steps above never come, so an enraged one
  // flips pictures every two frames.
  if (enraged) {
    if (animFrames == 2) showPicture(0);
    if (animFrames == 4) {
      showPicture(1);
      animFrames = 0;
    }
  }
  if (moveMode == MODE_GROUND && !enraged) {
    if (lastWalkVx == 0) lastWalkVx = mirrored ? -kWalkSpeed : kWalkSpeed;
    if (vx == 0) vx = lastWalkVx;
  }
}
