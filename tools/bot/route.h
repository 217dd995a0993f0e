#pragma once
#include <vector>

class TileMap;

// How far, in cells walked, jumped and fallen, each place the player can stand lies from the
// places near a goal. The moves are those the level generator checks stages with: rise up to
// three cells, step one cell sideways (two at the top of a full jump), then drop.
class Route {
 public:
  // The goal is the standing places within a few columns left of (goalColumn, goalRow) and a
  // row of it.
  Route(const TileMap& map, int goalColumn, int goalRow);

  // From a player box at (x, y): the best standing place near it, plus the cells to get there.
  double distance(double x, double y, int width, int height) const;
  static constexpr double kUnreachable = 1e6;

 private:
  bool solid(int c, int r) const;
  bool free(int c, int r) const;
  // Where a straight fall from (c, r) ends; -1 when it leaves the map.
  int landingRow(int c, int r) const;
  std::vector<int> moves(int c, int r) const;  // indexes of standing places
  // Whether the cells from (c, r) sideways to column toC, then up or down to toR, are free:
  // no wall between the player and a standing place it is credited with.
  bool openPath(int c, int r, int toC, int toR) const;
  int index(int c, int r) const { return c * rows_ + r; }

  const TileMap& map_;
  int columns_;
  int rows_;
  std::vector<double> distance_;  // by index; kUnreachable where no route or no standing
};
