/*
 * Steps and draws the player's shot, the oil boss's bullet and the bouncing shot, each built on
 * the shared off-screen check and move.
 */
#include "shot/straight.h"

#include "world/game.h"

namespace {
constexpr int kPlayerShotCounterTop = 6;  // each picture shows for 7 steps
constexpr int kPlayerShotCharge = 2;
constexpr int kPlayerShotWidth = 16;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kOilStanding = 2;
}  // namespace

void PlayerShot::step(Game& game) {
  updateScreenPosition(game);
  // Or-ing keeps a hit mark from an earlier test, unlike checkOffScreen, so a shot that hit stays
  // spent.
  spent = spent || offScreen();
  move();
  if (toggleCounter < kPlayerShotCounterTop) {
    ++toggleCounter;
    return;
  }
  // Because toggle starts false, the first swap at step 7 shows the first picture again; the
  // second picture first appears at step 14.
  toggleCounter = 0;
  picture = toggle ? firstPicture + 1 : firstPicture;
  toggle = !toggle;
}

void PlayerShot::draw(Game& game) const {
  if (vx > 0) {
    drawPlain(game);
    return;
  }
  // The shot is shifted by its 16-pixel width so the mirrored picture stays over the same box.
  game.dx2d.drawSprite(*picture, {.scaleX = -1,
                                  .x = static_cast<float>(screenX + kPlayerShotWidth),
                                  .y = static_cast<float>(screenY)});
}

HitResult PlayerShot::boxTest(const HitBox& box, Game& game) {
  const HitResult hit = hitTest(box);
  if (hit.kind != HIT_NONE) game.charge += kPlayerShotCharge;
  return hit;
}

void OilShot::step(Game& game) {
  checkOffScreen(game);
  if (mode == kOilStanding) {
    ++counter;
    // Modes other than 0 to 3 neither move nor expire here; only the off-screen check can end
    // them.
    if (counter >= frames) spent = true;
  } else if (mode == 0 || mode == 1 || mode == 3) {
    move();
  }
}

void BouncingShot::step(Game& game) {
  checkOffScreen(game);
  // The edges are written into world coordinates, which match the screen only while the
  // view is not scrolled.
  if (bounces > 0) {
    // Two edges in one step at a corner use two bounces, so a shot with one bounce left ends at
    // -1.
    if (screenX < 0) {
      --bounces;
      x = 0;
      vx = -vx;
    }
    if (screenX + width > kScreenWidth) {
      --bounces;
      x = kScreenWidth - width;
      vx = -vx;
    }
    if (screenY < 0) {
      --bounces;
      y = 0;
      vy = -vy;
    }
    if (screenY + height > kScreenHeight) {
      --bounces;
      y = kScreenHeight - height;
      vy = -vy;
    }
  }
  move();
}
