#pragma once
#include <cstdint>

#include "core/state_hash.h"

// The copyable head of every moving thing: its shape and motion at the last fillMotion.
struct MotionRecord {
  int pictureWidth = 0;
  int pictureHeight = 0;
  double x = 0;
  double y = 0;
  int width = 0;
  int height = 0;
  double vx = 0;
  double vy = 0;
  bool mirrored = false;
};

// Where a hit map cell lies relative to the entity.
enum CollisionSide { SIDE_BELOW = 0, SIDE_ABOVE = 1, SIDE_RIGHT = 2, SIDE_LEFT = 3, SIDE_NONE = 4 };

// What a map collision query answers.
struct CollisionAnswer {
  int hitCell = 0;
  int groundCell = 0;
  int belowRightCell = 0;
  int belowLeftCell = 0;
  int rightWallCell = 0;
  int leftWallCell = 0;
  int headCell = 0;
  int reserved = 0;
  int side = SIDE_NONE;
  int edge = -1;
};

inline void hashState(StateHash& h, const MotionRecord& m) {
  h.add(m.pictureWidth, m.pictureHeight, m.x, m.y, m.width, m.height, m.vx, m.vy, m.mirrored);
}
inline void hashState(StateHash& h, const CollisionAnswer& a) {
  h.add(a.hitCell, a.groundCell, a.belowRightCell, a.belowLeftCell, a.rightWallCell, a.leftWallCell,
        a.headCell, a.reserved, a.side, a.edge);
}
