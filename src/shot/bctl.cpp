/*
 * Owns every projectile in one array per kind together with the shared projectile pictures. update
 * steps the kinds in ShotStepOrder, unless a cut-in is running, which holds all other projectiles
 * still while it steps alone; spent projectiles are then erased. draw and test walk the kinds in
 * their own orders. Projectiles are made through fire, fireDelayedAim, fireSpecial, fireWithParams
 * and fireTimed, each routing a kind number to that kind's constructor with the extra arguments it
 * takes; any number a function does not route is dropped without effect. init must run first,
 * since each projectile keeps a pointer into pictures_.
 */
#include "shot/bctl.h"

#include "shot/shot_arrays.h"
#include "world/game.h"

namespace {

bool validKind(int kind) {
  return kind >= 0 && kind < BCtl::kKinds;
}

// Whether a projectile takes part in a test from this side.
bool onTestedSide(const Projectile& shot, int filter) {
  // Filter 0 picks projectiles with a non-zero owner tag, any other filter those with tag 0.
  return filter == 0 ? shot.ownerTag != 0 : shot.ownerTag == 0;
}

ShotStart startOf(const std::array<TextureSlot, BCtl::kPictures>& pictures, int kind, int ownerTag,
                  int x, int y, int speed, int angle) {
  // The pointer targets an element of the controller's own pictures_ array, chosen by the kind's
  // picture slot.
  return {.kind = kind,
          .ownerTag = ownerTag,
          .x = x,
          .y = y,
          .speed = speed,
          .angle = angle,
          .pictures = &pictures[kShotKinds[kind].pictureSlot]};
}
}  // namespace

BCtl::BCtl(Game& game) : game_(game), shots_(std::make_unique<ShotArrays>()) {}

BCtl::~BCtl() = default;

bool BCtl::init() {
  for (int slot = 0; slot < kPictures; ++slot) {
    if (!game_.dx2d.loadTexture(kShotPictureFiles[slot], pictures_[slot])) return false;
  }
  return true;
}

void BCtl::update() {
  // While a cut-in exists the other projectiles are neither stepped nor erased, but they are still
  // drawn and tested.
  if (shots_->of<kCutInKind>().empty()) {
    forEachKind(ShotStepOrder{}, [this](auto kind) {
      for (auto& shot : shots_->of<kind>()) shot.step(game_);
    });
  }
  for (CutIn& cutIn : shots_->of<kCutInKind>()) cutIn.step(game_);
  forEachKind(ShotKindOrder{}, [this](auto kind) {
    // Erased after all stepping, so a projectile that marks itself spent is removed in the same
    // frame and never drawn again.
    std::erase_if(shots_->of<kind>(), [](const Projectile& shot) { return shot.spent; });
  });
}

void BCtl::draw() const {
  forEachKind(ShotKindOrder{}, [this](auto kind) {
    for (const auto& shot : shots_->of<kind>()) shot.draw(game_);
  });
}

HitResult BCtl::test(const HitBox& box, int filter) {
  HitResult hit;
  // anyKind stops at the first kind that returns true, so the first hit in ShotTestOrder wins and
  // later kinds go untested.
  anyKind(ShotTestOrder{}, [&](auto kind) {
    for (auto& shot : shots_->of<kind>()) {
      if (!onTestedSide(shot, filter)) continue;
      hit = shot.boxTest(box, game_);
      if (hit.kind != HIT_NONE) return true;
    }
    return false;
  });
  return hit;
}

void BCtl::clear() {
  forEachKind(ShotKindOrder{}, [this](auto kind) {
    // kind is a compile-time value here, so the cut-in's array is skipped at compile time.
    if constexpr (kind != kCutInKind) shots_->of<kind>().clear();
  });
}

void BCtl::release() {
  for (TextureSlot& slot : pictures_) game_.dx2d.releaseTexture(slot);
}

int BCtl::count(int kind) const {
  int total = 0;
  // The runtime kind is matched against each compile-time kind; a kind that never matches leaves
  // the count at 0.
  anyKind(ShotKindOrder{}, [&](auto k) {
    if (k != kind) return false;
    total = static_cast<int>(shots_->of<k>().size());
    return true;
  });
  return total;
}

int BCtl::countOwned(int kind, int ownerTag) const {
  int total = 0;
  anyKind(ShotKindOrder{}, [&](auto k) {
    if (k != kind) return false;
    // Only shots whose isKind accepts ownerTag are counted.
    for (const auto& shot : shots_->of<k>()) total += shot.isKind(ownerTag) ? 1 : 0;
    return true;
  });
  return total;
}

int BCtl::totalProjectiles() const {
  int total = 0;
  forEachKind(ShotKindOrder{},
              [&](auto kind) { total += static_cast<int>(shots_->of<kind>().size()); });
  return total;
}

void BCtl::fire(int kind, int ownerTag, int x, int y, int speed, int angle) {
  // Out-of-range kinds are rejected here; in-range kinds missing from the switch, such as 1, also
  // fire nothing.
  if (!validKind(kind)) return;
  const ShotStart start = startOf(pictures_, kind, ownerTag, x, y, speed, angle);
  switch (kind) {
    case 0:
      shots_->of<0>().emplace_back(game_, start);
      break;
    case 2:
      shots_->of<2>().emplace_back(game_, start);
      break;
    case 3:
      shots_->of<3>().emplace_back(game_, start);
      break;
    case 4:
      shots_->of<4>().emplace_back(game_, start);
      break;
    case 7:
      shots_->of<7>().emplace_back(game_, start);
      break;
    case 8:
      shots_->of<8>().emplace_back(game_, start);
      break;
    default:
      break;
  }
}

void BCtl::fireDelayedAim(int ownerTag, int x, int y, int speed, int angle, int delay) {
  // Kind 1 is fixed, so no range check is needed.
  shots_->of<1>().emplace_back(game_, startOf(pictures_, 1, ownerTag, x, y, speed, angle), delay);
}

void BCtl::fireSpecial(int kind, int x, int y) {
  // Both special kinds are fired with owner tag 0, speed 0 and angle 0.
  if (kind == 5) shots_->of<5>().emplace_back(game_, startOf(pictures_, 5, 0, x, y, 0, 0));
  if (kind == 6) shots_->of<6>().emplace_back(game_, startOf(pictures_, 6, 0, x, y, 0, 0));
}

void BCtl::fireWithParams(int kind, int ownerTag, int x, int y, int speed, int angle, double p1,
                          double p2, double p3, double p4) {
  if (!validKind(kind)) return;
  const ShotStart start = startOf(pictures_, kind, ownerTag, x, y, speed, angle);
  switch (kind) {
    case 9:
      // Each kind takes its own pick of p1 to p4; kind 14 takes none.
      shots_->of<9>().emplace_back(game_, start, p1, p4);
      break;
    case 10:
      shots_->of<10>().emplace_back(game_, start, p1);
      break;
    case 11:
      shots_->of<11>().emplace_back(game_, start, p1, p2);
      break;
    case 12:
      shots_->of<12>().emplace_back(game_, start, p1, p3);
      break;
    case 13:
      shots_->of<13>().emplace_back(game_, start, p1, p4);
      break;
    case 14:
      shots_->of<14>().emplace_back(game_, start);
      break;
    case 15:
      shots_->of<15>().emplace_back(game_, start, p1, p2);
      break;
    case 16:
      shots_->of<16>().emplace_back(game_, start, p1);
      break;
    default:
      break;
  }
}

void BCtl::fireTimed(int kind, int ownerTag, int x, int y, int speed, int angle, int a, int b,
                     int c) {
  if (!validKind(kind)) return;
  const ShotStart start = startOf(pictures_, kind, ownerTag, x, y, speed, angle);
  switch (kind) {
    case 17:
      shots_->of<17>().emplace_back(game_, start, a, b);
      break;
    case 18:
      shots_->of<18>().emplace_back(game_, start, a, b);
      break;
    case 19:
      shots_->of<19>().emplace_back(game_, start, a, b);
      break;
    case 20:
      // Kind 20 is the only one that takes all three of a, b and c.
      shots_->of<20>().emplace_back(game_, start, a, b, c);
      break;
    case 21:
      shots_->of<21>().emplace_back(game_, start, a);
      break;
    default:
      break;
  }
}
