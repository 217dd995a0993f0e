#pragma once
#include <vector>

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

class HitBoxSet {
 public:
  void add(const HitBox& box) { boxes_.push_back(box); }
  void follow(const MotionRecord& owner);
  HitResult test(const HitBox& other) const;
  // Removes every box with the same kind, height, width and damage.
  void remove(const HitBox& box);
  void clear() { boxes_.clear(); }
  const std::vector<HitBox>& boxes() const { return boxes_; }
  // Developer aid: outlines every box with the marker picture.
  void drawBoxes(DX2D& dx2d, int scrollX, int scrollY) const;

 private:
  std::vector<HitBox> boxes_;
};
