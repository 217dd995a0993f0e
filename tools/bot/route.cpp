#include "route.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <queue>

#include "map/tile_map.h"

namespace {
constexpr int kJumpRows = 3;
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
      if (!free(c, r) || !solid(c, r + 1)) continue;
      for (int to : moves(c, r)) from[to].push_back(index(c, r));
    }
  }
  using Entry = std::pair<double, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (int c = goalColumn - kGoalColumnsBefore; c <= goalColumn + kGoalColumnsAfter; ++c) {
    for (int r = goalRow - 1; r <= goalRow + 1; ++r) {
      if (c < 0 || c >= columns_ || r < 0 || r >= rows_) continue;
      if (!free(c, r) || !solid(c, r + 1)) continue;
      distance_[index(c, r)] = 0;
      open.push({0, index(c, r)});
    }
  }
  while (!open.empty()) {
    const auto [d, at] = open.top();
    open.pop();
    if (d > distance_[at]) continue;
    const int c = at / rows_;
    const int r = at % rows_;
    for (int before : from[at]) {
      const int bc = before / rows_;
      const int br = before % rows_;
      const double step = std::abs(bc - c) + std::abs(br - r) + 1;
      if (d + step < distance_[before]) {
        distance_[before] = d + step;
        open.push({d + step, before});
      }
    }
  }
}

bool Route::solid(int c, int r) const {
  return map_.cellAt(c, r) != 0;
}

bool Route::free(int c, int r) const {
  return c >= 0 && c < columns_ && r < rows_ && map_.cellAt(c, r) == 0;
}

int Route::landingRow(int c, int r) const {
  if (c < 0 || c >= columns_ || solid(c, r)) return -1;
  for (; r < rows_; ++r) {
    if (solid(c, r + 1)) return r;
  }
  return -1;
}

std::vector<int> Route::moves(int c, int r) const {
  std::vector<int> out;
  for (int h = 0; h <= kJumpRows; ++h) {
    if (h > 0 && !free(c, r - h)) break;
    const int top = r - h;
    for (int dx : {-2, -1, 1, 2}) {
      if (std::abs(dx) == 2 && h < kJumpRows) continue;
      const int step = dx > 0 ? 1 : -1;
      bool clear = true;
      for (int k = 1; k <= std::abs(dx); ++k) clear = clear && free(c + step * k, top);
      if (!clear) continue;
      const int end = landingRow(c + dx, top);
      if (end < 0 || end >= rows_) continue;
      if (std::abs(dx) == 2) {
        for (int row = top; row <= std::min(end, r); ++row) clear = clear && free(c + step, row);
        if (!clear) continue;
      }
      out.push_back(index(c + dx, end));
    }
  }
  return out;
}

bool Route::openPath(int c, int r, int toC, int toR) const {
  const int stepC = toC > c ? 1 : -1;
  for (int k = c; k != toC; k += stepC) {
    if (!free(k + stepC, r)) return false;
  }
  const int stepR = toR > r ? 1 : -1;
  for (int k = r; k != toR; k += stepR) {
    if (!free(toC, k + stepR)) return false;
  }
  return true;
}

double Route::distance(double x, double y, int width, int height) const {
  const int c = static_cast<int>((x + width / 2.0) / kCellSize);
  const int r = static_cast<int>((y + height / 2.0) / kCellSize);
  double best = kUnreachable;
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
  return best;
}
