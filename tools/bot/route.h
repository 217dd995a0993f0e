#pragma once
#include <vector>

class TileMap;

// How far, in cells walked, jumped and fallen, each place the player can stand lies from the
// places near a goal, by the moves the levels are built for (levels/reach.h).
class Route {
 public:
  // The goal is the standing places within a few columns left of (goalColumn, goalRow) and a
  // row of it.
  Route(const TileMap& map, int goalColumn, int goalRow);

  // From a player box at (x, y): the best standing place near it, plus the cells to get there.
  double distance(double x, double y, int width, int height) const;
  static constexpr double kUnreachable = 1e6;

 private:
  // Whether the cells from (c, r) sideways to column toC, then up or down to toR, are free:
  // no wall between the player and a standing place it is credited with.
  bool openPath(int c, int r, int toC, int toR) const;
  int index(int c, int r) const { return c * rows_ + r; }

  const TileMap& map_;
  int columns_;
  int rows_;
  std::vector<double> distance_;  // by index; kUnreachable where no route or no standing
};
