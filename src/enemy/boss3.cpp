/*
 * Drives the third boss, which alternates a teleport and a cast with a 30-frame rest between them,
 * as two ActionScheduler slots ticked from update. The teleport shows markers at the four arena
 * spots, then moves the boss to a random spot and places three minions on the others. The cast
 * raises, fires one of five volley patterns and lowers. Both set game.enemyBoard's order field at
 * fixed steps, and the cast also sets its pattern.
 */
#include "enemy/bosses.h"
#include "world/game.h"

namespace {
constexpr int kMinionKind = 20;
constexpr int kBulletKind = 9;
constexpr int kMarkerKind = 11;
constexpr int kWallKind = 15;
constexpr int kMarkerFrames = 40;
constexpr int kWindUpFrames = 30;
constexpr int kRecoverFrames = 20;
constexpr int kRestFrames = 30;
constexpr int kPatterns = 5;
constexpr int kOrderNone = 0;
constexpr int kOrderFire = 1;
constexpr int kOrderLeave = 2;
// The falling stones carry a tag of their own; any non-zero tag marks an enemy's bullet.
constexpr int kStoneOwnerTag = 21;

constexpr int kStandingPicture = 0;
constexpr int kRaisingPicture = 2;
constexpr int kCastingPicture = 3;
constexpr int kRecoilPicture = 5;
constexpr int kLoweringPicture = 6;

struct Point {
  int x;
  int y;
};

// Where the markers fall: the four spots of the arena.
constexpr Point kMarkers[] = {{118, 206}, {310, 78}, {310, 302}, {502, 206}};

// Each spot: where the boss stands, and the tiles of the minions on the other three.
struct Spot {
  Point boss;
  Point minions[3];
};
constexpr Spot kSpots[] = {
    {{128, 212}, {{10, 3}, {16, 7}, {10, 10}}},
    {{320, 84}, {{4, 7}, {16, 7}, {10, 10}}},
    {{320, 308}, {{10, 3}, {16, 7}, {4, 7}}},
    {{512, 212}, {{10, 3}, {4, 7}, {10, 10}}},
};

// Cast steps.
constexpr int kRaising = 1;
constexpr int kCasting = 2;
constexpr int kVolley = 3;
constexpr int kRecoil = 4;
constexpr int kRecovering = 5;
constexpr int kLowering = 6;
}  // namespace

Boss3::Boss3(Game& game, int tileX, int tileY) : Enemy(game, kKind, tileX, tileY) {
  actions.schedule(kTeleport, 60);
}

void Boss3::update(Game& game) {
  // It keeps its body until takeHits takes it, never walks and never turns.
  followBoxes(game);
  reseedRandom(game);
  // Off screen the actions are not ticked, so a teleport or a cast pauses where it is.
  if (!onScreen()) return;
  reseedRandom(game);
  resolveAgainstMap(game);
  react(game);
  endMove(game, MapBottom::Clamp);
  actions.tick([&](int slot) { runAction(game, slot); });
}

void Boss3::runAction(Game& game, int slot) {
  if (slot == kTeleport) teleport(game);
  if (slot == kCast) cast(game);
}

void Boss3::finish(int slot) {
  showPicture(kStandingPicture);
  actions.end(slot);
  if (slot == kTeleport) actions.schedule(kCast, kRestFrames);
  if (slot == kCast) actions.schedule(kTeleport, kRestFrames);
}

void Boss3::teleport(Game& game) {
  int& step = actions.actionStep[kTeleport];
  int& timer = actions.actionTimer[kTeleport];
  switch (step) {
    case 0:
      // Any of the four spots may come up, including the one the boss already stands on.
      spot = game.random.next() % 4;
      game.enemyBoard.order = kOrderNone;
      step = 1;
      timer = kMarkerFrames;
      break;
    case 1:
      --timer;
      for (const Point& marker : kMarkers) {
        // All four markers are fired again on every one of the 40 frames, 160 in all.
        game.bctl.fireWithParams(kMarkerKind, kKind, marker.x, marker.y, 3, 10, 1.0, 0, 0, 0);
      }
      if (timer < 1) {
        // The leave order lasts one tick: the next step clears it before it moves the boss.
        game.enemyBoard.order = kOrderLeave;
        step = 2;
      }
      break;
    case 2: {
      game.enemyBoard.order = kOrderNone;
      const Spot& to = kSpots[spot];
      x = to.boss.x;
      y = to.boss.y;
      for (const Point& tile : to.minions) game.placeEnemy(tile.x, tile.y, kMinionKind);
      step = 3;
      break;
    }
    default:
      break;
  }
  if (step > 2) finish(kTeleport);
}

void Boss3::cast(Game& game) {
  int& step = actions.actionStep[kCast];
  int& timer = actions.actionTimer[kCast];
  switch (step) {
    case 0:
      step = kRaising;
      timer = kWindUpFrames;
      showPicture(kRaisingPicture);
      break;
    case kRaising:
      --timer;
      if (timer < 1) {
        step = kCasting;
        timer = kWindUpFrames;
        showPicture(kCastingPicture);
      }
      break;
    case kCasting:
      --timer;
      // Casting lasts 30 frames after the 30 of raising; the volley then comes on the next tick.
      if (timer < 1) {
        timer = 0;
        step = kVolley;
        showPicture(kCastingPicture);
      }
      break;
    case kVolley: {
      // The order and pattern are set in the same tick as the volley, so anything reading the
      // board sees which of the five patterns was fired.
      const int pattern = game.random.next() % kPatterns;
      game.enemyBoard.order = kOrderFire;
      game.enemyBoard.pattern = pattern;
      fireVolley(game, pattern);
      step = kRecoil;
      break;
    }
    case kRecoil:
      step = kRecovering;
      timer = kRecoverFrames;
      showPicture(kRecoilPicture);
      break;
    case kRecovering:
      --timer;
      if (timer < 1) {
        step = kLowering;
        timer = kRestFrames;
        showPicture(kLoweringPicture);
      }
      break;
    case kLowering:
      --timer;
      if (timer < 1) step = kLowering + 1;
      break;
    default:
      break;
  }
  if (step > kLowering) finish(kCast);
}

void Boss3::fireVolley(Game& game, int pattern) {
  const int fromX = static_cast<int>(x + 20);
  const int fromY = static_cast<int>(y + 22);
  switch (pattern) {
    case 0:
      // A full ring; its first and last shots both point right.
      for (int j = 0; j <= 36; ++j) {
        game.bctl.fireWithParams(kBulletKind, kKind, fromX, fromY, 3, 10 * j, 0, 0, 0, 0);
      }
      break;
    case 1:
      // Seven shots with last values 0 to 360 in steps of 60, so the first and last coincide as in
      // the ring.
      for (int j = 0; j <= 6; ++j) {
        game.bctl.fireWithParams(kBulletKind, kKind, fromX, fromY, 3, 0, 1.0, 0, 0, 60 * j);
      }
      break;
    case 2:
      // Two shots, one at 0 and one at 180.
      game.bctl.fireWithParams(kBulletKind, kKind, fromX, fromY, 3, 0, 2.0, 0, 0, 0);
      game.bctl.fireWithParams(kBulletKind, kKind, fromX, fromY, 3, 180, 2.0, 0, 0, 0);
      break;
    case 3:
      // Five stones falling on the five floor points, each rising as a column.
      for (int slot = 0; slot < 5; ++slot) {
        game.bctl.fireWithParams(kMarkerKind, kStoneOwnerTag, static_cast<int>(x),
                                 static_cast<int>(y), 4, 0, 0, slot, 0, 0);
      }
      break;
    default:
      // Pattern 4 fires a single wall shot.
      game.bctl.fireWithParams(kWallKind, kKind, fromX, fromY, 3, 0, 0, 1.0, 0, 0);
      break;
  }
}
