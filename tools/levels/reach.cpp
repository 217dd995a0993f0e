/*
 * Models the player's movement over a tile map in whole cells. isFree and landing find where a
 * fall comes to rest, moves lists the standing places one walk or jump away, and reachableFrom
 * floods those moves from a starting fall into the set of every standing place.
 */
#include "levels/reach.h"

#include <algorithm>
#include <cstdlib>

#include "map/tile_map.h"

namespace reach {

bool isFree(const TileMap& map, int c, int r) {
  return c >= 0 && c < map.shape().columns && r < map.shape().rows && map.cellAt(c, r) == 0;
}

std::optional<Cell> landing(const TileMap& map, int c, int r) {
  if (!isFree(map, c, r)) return std::nullopt;
  // Returns the first cell with solid ground right below it; a fall that reaches the foot without
  // finding any gives nothing.
  for (; r < map.shape().rows; ++r) {
    if (map.cellAt(c, r + 1) != 0) return Cell{c, r};
  }
  return std::nullopt;
}

std::vector<Cell> moves(const TileMap& map, Cell from) {
  const auto [c, r] = from;
  std::vector<Cell> out;
  for (int rise = 0; rise <= kJumpRows; ++rise) {
    // Each higher rise needs the cell above to be clear, so a ceiling ends every taller jump and
    // no step starts above it.
    if (rise > 0 && !isFree(map, c, r - rise)) break;
    const int top = r - rise;
    for (int dx : {-2, -1, 1, 2}) {
      if (std::abs(dx) == 2 && rise < kJumpRows) continue;
      const int step = dx > 0 ? 1 : -1;
      bool open = true;
      for (int k = 1; k <= std::abs(dx); ++k) open = open && isFree(map, c + step * k, top);
      if (!open) continue;
      const std::optional<Cell> end = landing(map, c + dx, top);
      if (!end) continue;
      // The long step passes over the cell between all the way down.
      if (std::abs(dx) == 2) {
        for (int row = top; row <= std::min(end->second, r); ++row) {
          open = open && isFree(map, c + step, row);
        }
      }
      if (open) out.push_back(*end);
    }
  }
  return out;
}

std::set<Cell> reachableFrom(const TileMap& map, Cell start) {
  std::set<Cell> seen;
  std::vector<Cell> todo;
  if (const std::optional<Cell> first = landing(map, start.first, start.second)) {
    seen.insert(*first);
    todo.push_back(*first);
  }
  while (!todo.empty()) {
    const Cell here = todo.back();
    todo.pop_back();
    for (const Cell& next : moves(map, here)) {
      // Only newly inserted cells are pushed, so each standing place is expanded once.
      if (seen.insert(next).second) todo.push_back(next);
    }
  }
  return seen;
}

}  // namespace reach
