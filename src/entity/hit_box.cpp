/*
 * Moves an entity's hit boxes along with it and tests them against another box. The set answers
 * with the first of its boxes, in order, that overlaps and carries damage.
 */
#include "entity/hit_box.h"

#include <algorithm>

#include "media/dx2d.h"

HitResult HitBox::test(const HitBox& other) const {
  const bool overlap = other.x + other.width > x && x + width > other.x &&
                       other.y + other.height > y && y + height > other.y;
  // A box with no damage never hits, even when it overlaps.
  if (overlap && damage > 0) return {damage, kind};
  return {};
}

void HitBoxSet::follow(const MotionRecord& owner) {
  for (HitBox& box : std::span(boxes_.data(), count_)) {
    // The body box takes the owner's x and ignores offsetX. Other boxes mirror across the owner's
    // width: with the owner at 100 and 32 wide, a box 10 wide at offset 4 sits at 104, or at 118
    // when mirrored.
    if (box.kind == HIT_BODY) {
      box.x = owner.x;
    } else if (owner.mirrored) {
      box.x = owner.x + owner.width - box.width - box.offsetX;
    } else {
      box.x = owner.x + box.offsetX;
    }
    box.y = owner.y + box.offsetY;
  }
}

HitResult HitBoxSet::test(const HitBox& other) const {
  for (const HitBox& box : boxes()) {
    const HitResult result = box.test(other);
    if (result.kind != HIT_NONE) return result;
  }
  return {};
}

void HitBoxSet::remove(const HitBox& box) {
  // Matching ignores offsets and position. The kept boxes move to the front in their original
  // order, and count_ shrinks to cover only them.
  const auto kept = std::remove_if(boxes_.begin(), boxes_.begin() + count_, [&](const HitBox& b) {
    return b.kind == box.kind && b.height == box.height && b.width == box.width &&
           b.damage == box.damage;
  });
  count_ = static_cast<int>(kept - boxes_.begin());
}

void HitBoxSet::drawBoxes(DX2D& dx2d, int scrollX, int scrollY) const {
  for (const HitBox& box : boxes()) {
    std::uint32_t colour = 0x80FFFF00;
    if (box.kind == HIT_ATTACK) colour = 0x8000FFFF;
    if (box.kind == HIT_THIRD) colour = 0x80FF00FF;
    dx2d.drawSprite(dx2d.hitTexture, {.source = SourceRect{0, 0, box.width, box.height},
                                      .x = static_cast<float>(box.x - scrollX),
                                      .y = static_cast<float>(box.y - scrollY),
                                      .colour = colour});
  }
}
