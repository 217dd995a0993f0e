/*
 * Measures how far each standing place lies from a goal by running Dijkstra backwards from the
 * goal cells, then answers queries for a player box by searching the cells around it. Cells are
 * stored column-major as c·rows + r. The constructor fills the whole distance table once, and
 * distance() only reads it. Route keeps a reference to the map, so the map must outlive it.
 */
#include "route.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <queue>

#include "levels/reach.h"
#include "map/tile_map.h"

namespace {
// The goal window spans columns goal-8..goal+2 and rows goal±1, at most 33 cells.
constexpr int kGoalColumnsBefore = 8;
constexpr int kGoalColumnsAfter = 2;
// How far around the player to look for a standing place, in cells.
constexpr int kLookSide = 3;
constexpr int kLookUp = 4;
constexpr int kLookDown = 8;
}  // namespace

Route::Route(const TileMap& map, int goalColumn, int goalRow)
    : map_(map),
      columns_(map.shape().columns),
      rows_(map.shape().rows),
      distance_(static_cast<size_t>(columns_) * rows_, kUnreachable) {
  // The moves backwards: who can reach each standing place.
  std::vector<std::vector<int>> from(distance_.size());
  for (int c = 0; c < columns_; ++c) {
    for (int r = 0; r < rows_; ++r) {
      // A standing place is a free cell with a nonzero cell below it.
      if (!reach::isFree(map, c, r) || map.cellAt(c, r + 1) == 0) continue;
      // Edges are stored reversed, so one search outward from the goals gives every place its cost
      // to reach them.
      for (const auto& [toC, toR] : reach::moves(map, {c, r})) {
        from[index(toC, toR)].push_back(index(c, r));
      }
    }
  }
  using Entry = std::pair<double, int>;
  // std::greater makes this a min-heap on distance.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (int c = goalColumn - kGoalColumnsBefore; c <= goalColumn + kGoalColumnsAfter; ++c) {
    for (int r = goalRow - 1; r <= goalRow + 1; ++r) {
      if (c < 0 || c >= columns_ || r < 0 || r >= rows_) continue;
      if (!reach::isFree(map, c, r) || map.cellAt(c, r + 1) == 0) continue;
      distance_[index(c, r)] = 0;
      open.push({0, index(c, r)});
    }
  }
  while (!open.empty()) {
    const auto [d, at] = open.top();
    open.pop();
    // A stale entry whose cell has since been given a shorter distance is skipped.
    if (d > distance_[at]) continue;
    const int c = at / rows_;
    const int r = at % rows_;
    for (int before : from[at]) {
      const int bc = before / rows_;
      const int br = before % rows_;
      // A move costs its Manhattan length plus 1; 2 columns across and 3 rows up cost 6.
      const double step = std::abs(bc - c) + std::abs(br - r) + 1;
      if (d + step < distance_[before]) {
        distance_[before] = d + step;
        open.push({d + step, before});
      }
    }
  }
}

// Walks along row r to column toC, then along column toC to row toR. The starting cell itself is
// never checked, and when c == toC only the vertical walk runs.
bool Route::openPath(int c, int r, int toC, int toR) const {
  const int stepC = toC > c ? 1 : -1;
  for (int k = c; k != toC; k += stepC) {
    if (!reach::isFree(map_, k + stepC, r)) return false;
  }
  const int stepR = toR > r ? 1 : -1;
  for (int k = r; k != toR; k += stepR) {
    if (!reach::isFree(map_, toC, k + stepR)) return false;
  }
  return true;
}

double Route::distance(double x, double y, int width, int height) const {
  // The cell under the centre of the box.
  const int c = static_cast<int>((x + width / 2.0) / kCellSize);
  const int r = static_cast<int>((y + height / 2.0) / kCellSize);
  double best = kUnreachable;
  // A window of 7 columns by 13 rows, 4 up and 8 down. Each candidate costs its distance plus its
  // offset: a cell 2 left and 3 down at distance 10 gives 15.
  for (int dc = -kLookSide; dc <= kLookSide; ++dc) {
    for (int dr = -kLookUp; dr <= kLookDown; ++dr) {
      const int sc = c + dc;
      const int sr = r + dr;
      if (sc < 0 || sc >= columns_ || sr < 0 || sr >= rows_) continue;
      const double d = distance_[index(sc, sr)];
      if (d >= kUnreachable || !openPath(c, r, sc, sr)) continue;
      best = std::min(best, d + std::abs(dc) + std::abs(dr));
    }
  }
  // kUnreachable when no standing place in the window has a route and an open path.
  return best;
}
