/*
 * Draws the player's hit point and charge gauges and two overlaid weapon icons in the player's
 * colour, then the player sprite itself; animate() clamps hit points and advances the blink.
 */
#include "player/player.h"
#include "world/game.h"

namespace {
constexpr float kHpGaugeX = 0;
constexpr float kChargeGaugeX = 32;
constexpr float kWeaponIconX = 16;
constexpr float kWeaponIconY = 64;

std::uint32_t withAlpha(std::uint32_t colour, int alpha) {
  // Replaces the top byte: colour 0x80112233 with alpha 255 gives 0xFF112233; alpha is cut to its
  // low byte, so 256 gives 0.
  return (colour & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) & 0xFFu) << 24;
}
}  // namespace

void Player::animate() {
  // hp picks the gauge picture as PIC_HP_GAUGE + hp, so a negative value would index before the
  // gauge pictures.
  if (hp < 0) hp = 0;
  blink.tick();
}

void Player::draw() const {
  const std::uint32_t colour = colourArgb();
  DX2D& dx2d = game_.dx2d;
  dx2d.drawSprite(pictures[PIC_HP_GAUGE + hp], {.x = kHpGaugeX, .colour = colour});
  dx2d.drawSprite(pictures[PIC_CHARGE_GAUGE + chargeLevel], {.x = kChargeGaugeX, .colour = colour});
  // The two icons cross-fade: their opacities always add up to full.
  dx2d.drawSprite(pictures[PIC_WEAPON_MELEE],
                  {.x = kWeaponIconX, .y = kWeaponIconY, .colour = withAlpha(colour, iconAlpha)});
  dx2d.drawSprite(
      pictures[PIC_WEAPON_GUN],
      {.x = kWeaponIconX, .y = kWeaponIconY, .colour = withAlpha(colour, 255 - iconAlpha)});
  SpriteEntity::draw(game_);
}
