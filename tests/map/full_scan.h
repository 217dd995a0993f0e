/*
 * Recomputes every CollisionAnswer field by brute force. The hit is the first non-zero cell, taken
 * column by column, that strictly overlaps the box moved by its velocity. The ground cell is the
 * last non-zero cell overlapping the unmoved box shifted down 32 pixels. The wall, head and corner
 * probes read fixed cells around the unmoved box.
 */
#pragma once
#include <cstdlib>

#include "map/tile_map.h"

// The query as a literal full scan of every cell, column by column; the map's own query must
// answer exactly the same.
inline CollisionAnswer fullScan(const TileMap& map, const MotionRecord& m) {
  const MapShape& s = map.shape();
  auto at = [&map](long long c, long long r) { return map.cellAt(c, r); };
  const double x = m.x, y = m.y, vx = m.vx, vy = m.vy;
  const int w = m.width, h = m.height;
  CollisionAnswer a;

  bool found = false;
  for (int c = 0; c < s.columns && !found; ++c) {
    for (int r = 0; r < s.rows && !found; ++r) {
      if (c * 32 < x + vx + w && c * 32 + 32 > x + vx && at(c, r) != 0 && r * 32 < y + vy + h &&
          r * 32 + 32 > y + vy) {
        found = true;
        a.hitCell = at(c, r);
        // Offsets are from the unmoved box's centre, with w / 2 and h / 2 in integer division,
        // truncated to int. The smaller offset picks the axis, and ties go sideways.
        const int dx = static_cast<int>((w / 2) + x - (c * 32 + 16));
        const int dy = static_cast<int>((h / 2) + y - (r * 32 + 16));
        if (std::abs(dx) < std::abs(dy)) {
          // A negative offset puts the box centre before the cell's, so the near face is the edge:
          // r * 32, or c * 32 below.
          a.side = dy < 0 ? 0 : 1;
          a.edge = dy < 0 ? r * 32 : r * 32 + 32;
        } else {
          a.side = dx < 0 ? 2 : 3;
          a.edge = dx < 0 ? c * 32 : c * 32 + 32;
        }
      }
    }
  }

  for (int c = 0; c < s.columns; ++c) {
    for (int r = 0; r < s.rows; ++r) {
      if (at(c, r) != 0 && c * 32 < x + w && c * 32 + 32 > x && r * 32 < y + h + 32 &&
          r * 32 + 32 > y + 32) {
        a.groundCell = at(c, r);
      }
    }
  }

  // Rounds the height up to whole rows, so 0 probes nothing and 33 probes two rows. Only a code 1
  // stops the loop, so later rows overwrite a code 2.
  const int n = h / 32 + (h % 32 != 0 ? 1 : 0);
  const int row0 = static_cast<int>(y / 32);
  const int cl = static_cast<int>((x - 1) / 32);
  const int cr = static_cast<int>((x + w + 1) / 32);
  const int ch = static_cast<int>(x / 32);
  const int rh = static_cast<int>((y - 1) / 32);
  for (int k = 0; k < n; ++k) {
    if (s.headProbe) a.headCell = at(ch + k, rh);
    a.leftWallCell = at(cl, row0 + k);
    a.rightWallCell = at(cr, row0 + k);
    if (a.leftWallCell == 1 || a.rightWallCell == 1 || a.headCell == 1) break;
  }
  if (s.headProbe) a.headCell = at(ch, static_cast<int>((y + h) / 32 - 1));

  if (s.cornerProbes) {
    const int rb = static_cast<int>((y + h) / 32);
    a.belowRightCell = at(static_cast<int>((x + w) / 32), rb);
    a.belowLeftCell = at(static_cast<int>(x / 32), rb);
  }
  return a;
}
