#pragma once
#include <array>
#include <span>

#include "entity/motion.h"

class DX2D;

enum HitKind { HIT_NONE = 0, HIT_BODY = 1, HIT_ATTACK = 2, HIT_THIRD = 3 };

// All damage travels as this pair; kind 0 is "no hit".
struct HitResult {
  int damage = 0;
  int kind = HIT_NONE;
};

// One owner-relative rectangle; x and y are written by follow.
struct HitBox {
  int kind = HIT_BODY;
  int height = 0;
  int width = 0;
  double x = 0;
  double y = 0;
  int damage = 0;
  int offsetX = 0;
  int offsetY = 0;

  static HitBox make(int offsetX, int offsetY, int height, int width, int kind, int damage) {
    return HitBox{kind, height, width, 0, 0, damage, offsetX, offsetY};
  }
  // Strict overlap with `other`; reports this box's damage and kind, never other's.
  HitResult test(const HitBox& other) const;
};

// Kept in place rather than on the heap: every entity carries one, and a saved game copies
// them all.
class HitBoxSet {
 public:
  // No entity carries more than a body box and a swing box.
  static constexpr int kCapacity = 4;

  // A box beyond the capacity is not kept.
  void add(const HitBox& box) {
    if (count_ < kCapacity) boxes_[count_++] = box;
  }
  void follow(const MotionRecord& owner);
  HitResult test(const HitBox& other) const;
  // Removes every box with the same kind, height, width and damage.
  void remove(const HitBox& box);
  void clear() { count_ = 0; }
  std::span<const HitBox> boxes() const { return {boxes_.data(), static_cast<size_t>(count_)}; }
  // Developer aid: outlines every box with the marker picture.
  void drawBoxes(DX2D& dx2d, int scrollX, int scrollY) const;

 private:
  std::array<HitBox, kCapacity> boxes_{};
  int count_ = 0;
};

inline void hashState(StateHash& h, const HitBox& b) {
  h.add(b.kind, b.height, b.width, b.x, b.y, b.damage, b.offsetX, b.offsetY);
}
inline void hashState(StateHash& h, const HitBoxSet& set) {
  h.add(set.boxes());
}
