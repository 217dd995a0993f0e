/*
 * Drives the second boss through floor dashes that drop oil, climbing flights that drop drops, a
 * six-drop burst and a 45-shot spray, with a walk between each, all as ActionScheduler slots
 * ticked from update. finish schedules each slot's successor and redirects the walk's follow-up by
 * the run counts. Dash and fly share the step numbers kWindUp to kHalting. The boss keeps a fixed
 * 64 by 50 box, is held above the floor line and shows its move mode as debug text each frame.
 */
#include "enemy/bosses.h"
#include "world/game.h"

namespace {
constexpr int kOilKind = 12;
constexpr int kDropKind = 13;
constexpr int kFloorLine = 448;
constexpr int kWidth = 64;
constexpr int kHeight = 50;
constexpr int kWalkPictureFrames = 19;
constexpr int kDashPictureFrames = 5;
constexpr int kDashPictureA = 4;
constexpr int kDashPictureB = 5;
constexpr int kLandedPicture = 1;
constexpr int kWindUpFrames = 60;
constexpr int kMoveFrames = 180;
constexpr double kClimbSpeed = -3;
constexpr int kCeiling = 33;
constexpr int kDropSpeed = 3;
constexpr int kDown = 90;
constexpr int kSprayShots = 45;
constexpr int kSpraySpeed = 4;

// Steps shared by the dash and the flight.
constexpr int kWindUp = 1;
constexpr int kLaunch = 2;
constexpr int kMoving = 3;
constexpr int kLanding = 4;
constexpr int kHalting = 5;

// Names the move mode for the debug text; any mode not listed here shows as an empty string.
const char* moveModeName(int mode) {
  switch (mode) {
    case MODE_GROUND:
      return "stand";
    case MODE_RISING:
      return "jump";
    case MODE_FALLING:
      return "fall";
    case MODE_FREE:
      return "fly";
    default:
      return "";
  }
}
}  // namespace

Boss2::Boss2(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {
  actions.schedule(kFlight, 60);
}

void Boss2::update(Game& game) {
  if (!beginFrame(game, kKind, Reseed::Yes)) return;
  width = kWidth;
  height = kHeight;
  // The arena's floor line holds whatever the map says.
  if (y > kFloorLine - height) y = kFloorLine - height;
  resolveAgainstMap(game);
  const bool travelling = actions.running(kDash) || actions.running(kFlight);
  if (!travelling) turnAtWalls();
  react(game);
  endMove(game, MapBottom::Clamp);

  if (!actions.running(kDash) && !actions.running(kFlight)) mirrorWhenMovingRight();
  if (!actions.running(kDash) && vx != 0) stepBossWalk(*this, animFrames, kWalkPictureFrames);
  game.dx2d.setDebugText(moveModeName(moveMode), 0);
  actions.tick([&](int slot) { runAction(game, slot); });
}

void Boss2::runAction(Game& game, int slot) {
  switch (slot) {
    case kWalk:
      vx = mirrored ? speed : -speed;
      finish(kWalk);
      break;
    case kDash:
      dash(game);
      break;
    case kFlight:
      fly(game);
      break;
    case kBurst:
      burst(game);
      finish(kBurst);
      break;
    case kSpray:
      spray(game);
      break;
    default:
      break;
  }
}

void Boss2::finish(int slot) {
  actions.end(slot);
  switch (slot) {
    case kWalk:
      actions.schedule(kDash, 180);
      break;
    case kDash:
      actions.schedule(kWalk, 10);
      break;
    case kFlight:
      actions.schedule(kWalk, 30);
      break;
    case kBurst:
    case kSpray:
      actions.schedule(kWalk, 100);
      break;
    default:
      break;
  }
  // The walk after each attack leads on to the next one: flight, burst, spray, dash.
  if (actions.actionRuns[kDash] > 0 && slot == kDash) {
    actions.cancel(kWalk);
    actions.schedule(kFlight, 30);
    actions.actionRuns[kDash] = 0;
  }
  if (actions.actionRuns[kFlight] > 0 && slot == kWalk) {
    actions.cancel(kDash);
    actions.schedule(kBurst, 30);
    actions.actionRuns[kFlight] = 0;
  }
  if (actions.actionRuns[kBurst] > 0 && slot == kWalk) {
    actions.cancel(kDash);
    actions.schedule(kSpray, 160);
    actions.actionRuns[kBurst] = 0;
  }
}

// Alternates pictures 4 and 5 every six frames while moving; from any other picture it goes to 4,
// and a stopped boss keeps its picture.
void Boss2::stepDashPictures() {
  if (vx == 0) return;
  ++animFrames;
  if (animFrames > kDashPictureFrames) {
    showPicture(pictureIndex() == kDashPictureA ? kDashPictureB : kDashPictureA);
    animFrames = 0;
  }
}

void Boss2::dash(Game& game) {
  int& step = actions.actionStep[kDash];
  int& timer = actions.actionTimer[kDash];
  switch (step) {
    case 0:
      dropFrames = 0;
      vx = 0;
      timer = kWindUpFrames;
      step = kWindUp;
      break;
    case kWindUp:
      --timer;
      // The test is timer < 0 rather than < 1, so the wind-up lasts 61 ticks.
      if (timer < 0) step = kLaunch;
      break;
    case kLaunch:
      vx = mirrored ? dashSpeed : -dashSpeed;
      step = kMoving;
      timer = kMoveFrames;
      // vx is set from mirrored before the flip, and dropFrames gives the first oil drop 10 to 39
      // frames after launch.
      mirrored = !mirrored;
      dropFrames = game.random.next() % 30 + 10;
      break;
    case kMoving:
      --dropFrames;
      // Later drops follow every 50 to 69 frames, each fired at angle kDown from near the boss's
      // top-left corner.
      if (dropFrames == 0) {
        game.bctl.fireWithParams(kOilKind, kKind, static_cast<int>(x + 10),
                                 static_cast<int>(y + 20), kDropSpeed, kDown, 2.0, 0, 120.0, 0);
        dropFrames = game.random.next() % 20 + 50;
      }
      stepDashPictures();
      // During a dash the boss turns at walls only while grounded, whereas the flight below turns
      // at walls in the air as well.
      if (collision.leftWallCell == 1 && moveMode == MODE_GROUND) vx = dashSpeed;
      if (collision.rightWallCell == 1 && moveMode == MODE_GROUND) vx = -dashSpeed;
      --timer;
      mirrorWhenMovingLeft();
      if (timer < 1) step = kLanding;
      break;
    case kLanding:
      showPicture(kLandedPicture);
      mirrored = !mirrored;
      step = kHalting;
      break;
    case kHalting:
      vx = 0;
      step = kHalting + 1;
      break;
    default:
      break;
  }
  if (step > kHalting) finish(kDash);
}

void Boss2::fly(Game& game) {
  int& step = actions.actionStep[kFlight];
  int& timer = actions.actionTimer[kFlight];
  switch (step) {
    case 0:
      dropFrames = 0;
      // Free mode holds the boss in the air from the wind-up on, until kLanding switches it to
      // falling.
      moveMode = MODE_FREE;
      vx = 0;
      timer = kWindUpFrames;
      step = kWindUp;
      break;
    case kWindUp:
      --timer;
      if (timer < 0) step = kLaunch;
      break;
    case kLaunch:
      vx = mirrored ? dashSpeed : -dashSpeed;
      vy = kClimbSpeed;
      step = kMoving;
      timer = kMoveFrames;
      mirrored = !mirrored;
      // Drops start sooner than on a dash, after 1 to 10 frames, and then come every 10 to 19.
      dropFrames = game.random.next() % 10 + 1;
      break;
    case kMoving:
      --dropFrames;
      if (dropFrames == 0) {
        game.bctl.fireWithParams(kDropKind, kKind, static_cast<int>(x + 10),
                                 static_cast<int>(y + 10), kDropSpeed, kDown, 2.0, 0, 120.0, 0);
        dropFrames = game.random.next() % 10 + 10;
      }
      stepDashPictures();
      if (collision.leftWallCell == 1) vx = dashSpeed;
      if (collision.rightWallCell == 1) vx = -dashSpeed;
      // The climb at 3 pixels a frame stops once y reaches 33, and the flight goes on level.
      if (y <= kCeiling) vy = 0;
      // With mirrored as the launch left it, a stalled boss restarts in its launch direction.
      if (vx == 0) vx = mirrored ? -dashSpeed : dashSpeed;
      mirrorWhenMovingLeft();
      --timer;
      if (timer < 1) step = kLanding;
      break;
    case kLanding:
      mirrored = !mirrored;
      // The fall timer is not restarted: the boss drops at the speed its timer already holds.
      moveMode = MODE_FALLING;
      step = kLanding + 1;
      break;
    default:
      break;
  }
  if (step > kLanding) finish(kFlight);
}

void Boss2::burst(Game& game) {
  vx = 0;
  // Facing right the oil goes at 0, facing left at 180; the six drops share that heading and
  // differ only by their start values of 0 to 300.
  const int angle = mirrored ? 0 : 180;
  game.bctl.fireWithParams(kOilKind, kKind, static_cast<int>(x), static_cast<int>(y), kDropSpeed,
                           angle, 0, 0, 0, 0);
  // A ring of six drops orbiting a centre that moves off with the oil.
  for (int start = 0; start < 360; start += 60) {
    game.bctl.fireWithParams(kDropKind, kKind, static_cast<int>(x + 10), static_cast<int>(y + 10),
                             kDropSpeed, angle, 0, 0, 0, start);
  }
}

void Boss2::spray(Game& game) {
  vx = 0;
  // The slot's timer counts the shots; end() clears it, so each spray starts from 0.
  int& shot = actions.actionTimer[kSpray];
  if (mirrored) {
    // Each tick fires one drop and the heading turns a degree, from 360 down to 316 facing right
    // or from 180 up to 224 facing left, 45 shots in all.
    game.bctl.fireWithParams(kDropKind, kKind, static_cast<int>(x + 60), static_cast<int>(y),
                             kSpraySpeed, 360 - shot, 3.0, 0, 0, 0);
  } else {
    game.bctl.fireWithParams(kDropKind, kKind, static_cast<int>(x), static_cast<int>(y),
                             kSpraySpeed, 180 + shot, 3.0, 0, 0, 0);
  }
  ++shot;
  if (shot >= kSprayShots) finish(kSpray);
}
