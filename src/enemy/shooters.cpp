/*
 * Runs the two firing enemy kinds each frame: both move through the shared map and reaction steps,
 * then count frames before firing their own shots through game.bctl. Each shows picture 1 while
 * none of its shots is in flight and picture 0 otherwise.
 */
#include "enemy/ordinary_kinds.h"
#include "world/game.h"

namespace {
constexpr int kTurretShot = 2;
constexpr int kTurretShotSpeed = 7;
constexpr int kTurretReload = 100;
constexpr int kGunnerShot = 3;
constexpr int kGunnerShotSpeed = 8;
constexpr int kGunnerHaltFrame = 70;
constexpr int kGunnerFireFrame = 85;
constexpr int kGunnerRestFrames = 37;
constexpr int kRight = 0;
constexpr int kLeft = 180;
}  // namespace

void Turret::update(Game& game) {
  if (!beginFrame(game, kKind, Reseed::Yes)) return;
  resolveAgainstMap(game);
  turnAtEdges();
  turnAtWalls();
  react(game);
  endMove(game, MapBottom::Clamp);

  ++fireFrames;
  mirrored = false;
  // The count is taken before firing, so in the frame it fires the new shot is not yet counted and
  // the picture still shows loaded.
  counter = game.bctl.countOwned(kTurretShot, kKind);
  if (fireFrames >= kTurretReload) {
    game.bctl.fire(kTurretShot, kKind, static_cast<int>(x), static_cast<int>(y), kTurretShotSpeed,
                   playerView.x < x ? kLeft : kRight);
    fireFrames = 0;
  }
  // Loaded while none of its shots is in flight.
  showPicture(counter == 0 ? 1 : 0);
}

void Gunner::update(Game& game) {
  if (!beginFrame(game, kKind, Reseed::Yes)) return;
  resolveAgainstMap(game);
  turnAtEdges();
  turnAtWalls();
  react(game);
  endMove(game, MapBottom::Clamp);

  counter = game.bctl.countOwned(kGunnerShot, kKind);
  mirrored = false;
  ++shotFrames;
  // A cycle of 85 frames: at frame 70 it stops and keeps the way it was walking, and at 85 it
  // fires and starts over. stopFrames is 1 at frame 70 and reaches 37 at frame 106, which is 21
  // frames into the next cycle, so it walks on from there.
  if (shotFrames == kGunnerHaltFrame) {
    facingLeft = !(vx > 0);
    vx = 0;
  } else if (shotFrames == kGunnerFireFrame) {
    game.bctl.fire(kGunnerShot, kKind, static_cast<int>(x), static_cast<int>(y), kGunnerShotSpeed,
                   facingLeft ? kLeft : kRight);
    shotFrames = 0;
  }
  if (vx == 0) {
    ++stopFrames;
  } else {
    stopFrames = 0;
  }
  if (stopFrames == kGunnerRestFrames) {
    vx = facingLeft ? -walkSpeed : walkSpeed;
    stopFrames = 0;
  }
  showPicture(counter == 0 ? 1 : 0);
}
