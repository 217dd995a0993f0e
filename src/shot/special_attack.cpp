/*
 * Steps and draws the special attack's cut-in and flash sweep, each as a small phase machine
 * stepped once a frame. Both are fired through atScrollPosition, which shifts the start point by a
 * fixed offset and fixes speed, angle and owner, so each moves along positive x at its own speed.
 * The cut-in is spent only after its backdrop has faded back out, and the sweep is spent once it
 * has crossed and left.
 */
#include "shot/special_attack.h"

#include <cstdint>

#include "world/game.h"

namespace {
constexpr int kCutInSpeed = 50;
constexpr int kCutInStartLeft = 512;
constexpr int kCutInTop = 128;
constexpr int kCutInFadeStep = 20;
constexpr int kCutInFullAlpha = 127;
constexpr int kCutInHoldSteps = 10;

enum CutInPhase { FADING_IN = 0, SLIDING_IN = 1, HOLDING = 2, SLIDING_OUT = 3, FADING_OUT = 4 };

constexpr int kSweepSpeed = 20;
constexpr int kSweepStartLeft = 640;
constexpr int kSweepTop = 160;

enum SweepPhase { ENTERING = 0, CROSSING = 1, LEAVING = 2 };

// The start is taken by value, so the caller's copy is unchanged; owner 0 makes the result count
// as one of the player's projectiles.
ShotStart atScrollPosition(ShotStart start, int left, int top, int speed) {
  start.x -= left;
  start.y += top;
  start.speed = speed;
  start.angle = 0;
  start.ownerTag = 0;
  return start;
}
}  // namespace

CutIn::CutIn(const Game& game, const ShotStart& start)
    : Projectile(game, atScrollPosition(start, kCutInStartLeft, kCutInTop, kCutInSpeed)),
      backdrop(start.pictures + 1) {}

void CutIn::step(Game& game) {
  // While holding, the screen position stays where the slide-in pinned it.
  if (phase != HOLDING) updateScreenPosition(game);
  switch (phase) {
    case FADING_IN:
      // The alpha goes 20, 40 … 120, then 140 on the seventh step, which is clamped to 127, so the
      // fade-in takes seven frames.
      backdropAlpha += kCutInFadeStep;
      if (backdropAlpha >= kCutInFullAlpha) {
        backdropAlpha = kCutInFullAlpha;
        phase = SLIDING_IN;
      }
      break;
    case SLIDING_IN:
      move();
      if (screenX >= 0) {
        screenX = 0;
        phase = HOLDING;
      }
      break;
    case HOLDING:
      ++holdCounter;
      // The counter passes 10 on the eleventh holding step, which starts the slide-out.
      if (holdCounter > kCutInHoldSteps) phase = SLIDING_OUT;
      break;
    case SLIDING_OUT:
      move();
      if (offScreen()) phase = FADING_OUT;
      break;
    case FADING_OUT:
      backdropAlpha -= kCutInFadeStep;
      // From 127, the seventh step reaches -13, which is clamped to 0, and only then is the cut-in
      // spent.
      if (backdropAlpha <= 0) {
        backdropAlpha = 0;
        spent = true;
      }
      break;
  }
}

void CutIn::draw(Game& game) const {
  const auto backdropColour = static_cast<std::uint32_t>(backdropAlpha) << 24 | 0xFFFFFFu;
  game.dx2d.drawSprite(
      *backdrop,
      {.scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY, .colour = backdropColour});
  drawPlain(game);
}

FlashSweep::FlashSweep(const Game& game, const ShotStart& start)
    : Projectile(game, atScrollPosition(start, kSweepStartLeft, kSweepTop, kSweepSpeed)) {}

void FlashSweep::step(Game& game) {
  // The off-screen tests see the position from the start of the step, before the move.
  updateScreenPosition(game);
  switch (phase) {
    case ENTERING:
      move();
      if (!offScreen()) phase = CROSSING;
      break;
    case CROSSING:
      move();
      if (offScreen()) phase = LEAVING;
      break;
    case LEAVING:
      spent = offScreen();
      break;
  }
}

void FlashSweep::draw(Game& game) const {
  game.dx2d.drawSprite(*picture, {.scaleX = kFullScreenScaleX,
                                  .scaleY = kFullScreenScaleY,
                                  .x = static_cast<float>(screenX),
                                  .y = static_cast<float>(screenY)});
}

HitResult FlashSweep::boxTest(const HitBox& box, Game&) {
  // Unlike hitTest, this never sets spent, so the sweep hurts every box it overlaps on every frame
  // it overlaps.
  return overlaps(box) ? hitValue() : HitResult{};
}
