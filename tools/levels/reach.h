#pragma once
#include <optional>
#include <set>
#include <utility>
#include <vector>

class TileMap;

// The moves the levels are built for, in whole cells: from a standing place the player rises
// straight up to three cells, steps one cell sideways (or two at the top of a full jump,
// passing over the cell between), then drops. The level check, the level test and the bot's
// route all read the levels through these.
namespace reach {

using Cell = std::pair<int, int>;  // column, row
inline constexpr int kJumpRows = 3;

// A cell the player's box may pass through; above the map is open sky, below it is not.
bool isFree(const TileMap& map, int c, int r);
// Where a straight fall from (c, r) comes to rest inside the map.
std::optional<Cell> landing(const TileMap& map, int c, int r);
// The standing places one walk or jump away from standing at `from`.
std::vector<Cell> moves(const TileMap& map, Cell from);
// Every standing place reached from a fall that starts at `start`.
std::set<Cell> reachableFrom(const TileMap& map, Cell start);

}  // namespace reach
