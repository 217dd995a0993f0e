#include "player/player.h"

#include <algorithm>
#include <string>

#include "world/game.h"

namespace {
constexpr int kCell = 32;
constexpr int kBoxWidth = 20;
constexpr int kBoxHeight = 32;
constexpr int kPictureSize = 32;
constexpr int kDrawOffsetX = 14;
constexpr int kDrawOffsetY = 32;
constexpr int kJumpPower = 16;
constexpr int kWalkSpeed = 2;  // pixels per frame
constexpr int kFullHp = 5;
constexpr int kStartCellX = 5;
constexpr int kStartCellY = 0;
constexpr double kMaxSpeed = 16;  // pixels per frame, either axis
constexpr int kIconFadeStep = 20;
constexpr int kOpaque = 255;
// The view follows the machine once it comes within this margin of a screen edge, unless the
// map ends within the same margin beyond it.
constexpr int kViewMargin = 6 * kCell;
constexpr int kScreenWidth = 20 * kCell;
constexpr int kScreenHeight = 15 * kCell;
constexpr int kKeepAxis = -1;
}  // namespace

Player::Player(Game& game) : game_(game) {
  width = kBoxWidth;
  height = kBoxHeight;
  pictureWidth = kPictureSize;
  pictureHeight = kPictureSize;
  drawOffsetX = kDrawOffsetX;
  drawOffsetY = kDrawOffsetY;
  jumpTimer.power = kJumpPower;
  show(PIC_STAND);
}

bool Player::init() {
  for (int slot = 0; slot < kPlayerPictureCount; ++slot) {
    if (!game_.dx2d.loadTexture(kPlayerPictureFiles[slot], pictures[slot])) return false;
  }
  return true;
}

void Player::reset(int n) {
  moveMode = fallTimer.start(false);
  walkCycle.init(kWalkPictures - 1);
  hitBoxes.clear();
  bodyBox = HitBox::make(0, 0, height, width, HIT_BODY, 0);
  swingBox = HitBox::make(9, -18, 47, 34, HIT_ATTACK, 20);
  hitBoxes.add(bodyBox);
  swingBoxPending = false;
  keys.fill(KEY_UP);
  hp = kFullHp;
  attackMode = ATTACK_NONE;
  stunned = false;
  flash.stop();
  speed = kWalkSpeed;
  mirrored = false;
  holdViewX = false;
  holdViewY = false;
  setTilePosition(kStartCellX, kStartCellY);
  updateScreenPosition(game_);
  blink.stop();
  iconAlpha = 0;
  show(PIC_STAND);
  scene = n;
  // The charge is carried from a stage through the boss arenas that follow it.
  if (!isArena(n)) game_.charge = 0;
}

void Player::release() {
  for (TextureSlot& slot : pictures) game_.dx2d.releaseTexture(slot);
}

void Player::update() {
  if (hp <= 0 && moveMode != MODE_DYING) startDying();
  // On an axis the view followed last frame, the machine keeps its place on the screen.
  updateScreenAxes(game_, holdViewX ? 1 : 0, holdViewY ? 1 : 0);
  fillMotion();
  placeHitBoxes();
  reactToHits();
  resolveAgainstMap(game_);
  game_.dx2d.setDebugText("debugCount:" + std::to_string(game_.debugCount), 0);
  if (stunned) {
    knockback();
  } else {
    modeStep();
    if (attackMode != ATTACK_NONE && moveMode != MODE_DYING) attackStep();
    updateFacing();
  }
  moveWithinMap();
  updateChargeLevel();
  fadeWeaponIcons();
  scrollView();
}

void Player::placeHitBoxes() {
  if (swingBoxPending) {
    hitBoxes.add(swingBox);
    swingBoxPending = false;
  }
  hitBoxes.follow(motion);
}

void Player::modeStep() {
  switch (moveMode) {
    case MODE_GROUND:
      show(vx != 0 ? PIC_WALK + walkCycle.tick() : PIC_STAND);
      checkGround();
      break;
    case MODE_RISING:
      show(PIC_STAND);
      jumpStep();
      break;
    case MODE_FALLING:
      show(PIC_STAND);
      fallStep();
      break;
    case MODE_DASHING:
      show(PIC_DASH);
      dashStep();
      break;
    case MODE_DYING:
      deathStep();
      break;
    default:
      break;
  }
}

void Player::updateFacing() {
  if (vx > 0) mirrored = false;
  if (vx < 0) mirrored = true;
}

void Player::moveWithinMap() {
  vx = std::clamp(vx, -kMaxSpeed, kMaxSpeed);
  vy = std::clamp(vy, -kMaxSpeed, kMaxSpeed);
  x += vx;
  y += vy;
  const int mapRight = game_.mapTilesWide * kCell;
  if (x < 0) {
    x = 0;
  } else if (mapRight < x + width) {
    x = mapRight - width;
  }
  // Nothing stops the machine above the map; below it, it is lost.
  if (y > game_.mapTilesHigh * kCell) hp = 0;
}

void Player::updateChargeLevel() {
  if (game_.charge > kFullCharge) game_.charge = kFullCharge;
  chargeLevel = game_.charge / 3;  // 0-2, 3-5, ... 12-14, and 15 alone shows full
}

void Player::fadeWeaponIcons() {
  if (meleeSelected) {
    iconAlpha = std::min(iconAlpha + kIconFadeStep, kOpaque);
  } else {
    iconAlpha = std::max(iconAlpha - kIconFadeStep, 0);
  }
}

void Player::scrollView() {
  bool followX = false;
  if (vx > 0) {
    followX = screenX + width > kScreenWidth - kViewMargin &&
              (game_.mapTilesWide * kCell - kViewMargin) > x + width;
  } else if (vx < 0) {
    followX = screenX < kViewMargin && x > kViewMargin;
  }
  bool followY = false;
  if (vy > 0) {
    followY = screenY + height > kScreenHeight - kViewMargin &&
              (game_.mapTilesHigh * kCell - kViewMargin) > y + height;
  } else if (vy < 0) {
    followY = screenY < kViewMargin && y > kViewMargin;
  }
  holdViewX = !followX;
  holdViewY = !followY;
  // The screen position of a following axis was not refreshed, so this view keeps the machine
  // where it stood on the screen.
  if (followX || followY) {
    game_.gctl.setMapScroll(followX ? static_cast<int>(x - screenX) : kKeepAxis,
                            followY ? static_cast<int>(y - screenY) : kKeepAxis);
  }
}
