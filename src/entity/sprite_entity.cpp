/*
 * Implements the shared entity record: world and screen positions, the map push-out that turns
 * wall hits into landings, bumps and stops, and drawing through game.dx2d. screenX and screenY are
 * the world x and y minus the game's scroll. fillMotion snapshots the fields the map query reads.
 */
#include "entity/sprite_entity.h"

#include "world/game.h"

namespace {
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
}  // namespace

void SpriteEntity::setPosition(const Game& game, double newX, double newY) {
  if (newX > 0) x = newX;
  if (newY > 0) y = newY;
  updateScreenPosition(game);
}

void SpriteEntity::setTilePosition(int tileX, int tileY) {
  // Cells are 32 pixels, so cell 3, 2 lands at 96, 64.
  if (tileX >= 0) x = tileX * 32;
  if (tileY >= 0) y = tileY * 32;
}

void SpriteEntity::updateScreenPosition(const Game& game) {
  updateScreenAxes(game, 1, 1);
}

void SpriteEntity::updateScreenAxes(const Game& game, int doX, int doY) {
  // Only a flag of exactly 1 updates that axis.
  if (doX == 1) screenX = x - game.scrollX;
  if (doY == 1) screenY = y - game.scrollY;
}

void SpriteEntity::fillMotion() {
  motion = MotionRecord{pictureWidth, pictureHeight, x, y, width, height, vx, vy, mirrored};
}

void SpriteEntity::checkGround() {
  // vy is cleared whether or not a fall starts.
  if (collision.groundCell == 0) moveMode = fallTimer.start(false);
  vy = 0;
}

void SpriteEntity::dashStep() {
  moveMode = dash.tick();
  // Losing the ground ends the dash at once, even with frames left.
  if (collision.groundCell == 0) moveMode = fallTimer.start(true);
}

void SpriteEntity::resolveAgainstMap(Game& game) {
  resolveWith([&game](const MotionRecord& m) { return game.collideWithMap(m); });
}

void SpriteEntity::applyCorrection() {
  switch (collision.side) {
    // The edge is the wall's near side: hitting a wall at 320 with a width of 32 leaves x at 288.
    case SIDE_RIGHT:
      vx = 0;
      x = collision.edge - width;
      break;
    case SIDE_LEFT:
      vx = 0;
      x = collision.edge;
      break;
    case SIDE_BELOW:
      y = collision.edge - height;
      // Only a jump or a fall lands here; a dash keeps its mode.
      if (moveMode == MODE_RISING || moveMode == MODE_FALLING) {
        moveMode = MODE_GROUND;
        vy = 0;
      }
      break;
    case SIDE_ABOVE:
      y = collision.edge;
      // A rising jump that bumps its head turns into a fall with its timer at 0, carrying over the
      // jump's flag.
      if (moveMode == MODE_RISING) moveMode = fallTimer.start(jumpTimer.flag);
      break;
    default:
      break;
  }
}

unsigned SpriteEntity::colourArgb() const {
  return (unsigned(alpha) & 0xFF) << 24 | (unsigned(red) & 0xFF) << 16 |
         (unsigned(green) & 0xFF) << 8 | (unsigned(blue) & 0xFF);
}

void SpriteEntity::draw(Game& game) const {
  if (!blink.visible) return;
  if (picture == nullptr) return;
  SpriteDraw params{.x = static_cast<float>(screenX - drawOffsetX),
                    .y = static_cast<float>(screenY - drawOffsetY),
                    .colour = colourArgb()};
  if (mirrored) {
    // The offset belongs to the unmirrored picture; mirrored, it spans screenX onwards.
    params.scaleX = -1;
    // With pictureWidth 64, drawOffsetX 8 and screenX 100, x becomes 164 and the flipped picture
    // reaches back to 100.
    params.x += pictureWidth + drawOffsetX;
  }
  game.dx2d.drawSprite(*picture, params);
}

void SpriteEntity::drawPlain(Game& game) const {
  if (picture == nullptr) return;
  game.dx2d.drawSprite(*picture,
                       {.x = static_cast<float>(screenX), .y = static_cast<float>(screenY)});
}

bool SpriteEntity::offScreen() const {
  // The test uses the collision box, not the picture size.
  return screenX + width < 0 || screenY + height < 0 || screenX > kScreenWidth ||
         screenY > kScreenHeight;
}

bool SpriteEntity::overlaps(const HitBox& box) const {
  return box.x + box.width > x && x + width > box.x && box.y + box.height > y && y + height > box.y;
}

void hashState(StateHash& h, const SpriteEntity& e) {
  h.add(e.motion, e.hitBoxes, e.pictureWidth, e.pictureHeight, e.collision, e.moveMode, e.vx, e.vy,
        e.mirrored, e.speed, e.width, e.height, e.screenX, e.screenY, e.x, e.y, e.drawOffsetX,
        e.drawOffsetY, e.fallTimer, e.jumpTimer, e.dash, e.flash, e.blink, e.alpha, e.red, e.green,
        e.blue);
}
