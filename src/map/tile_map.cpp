/*
 * Holds one scene's grid of cell codes, filled from 20 x 15 screen-block text files, and the
 * scrolling view over it, and answers collision questions for a moving box. prepare resets the
 * view, places the scene's enemies, loads the background and wall pictures, then reads each block
 * file into its place in the column-major cells. update moves the view by its velocity, clamps it
 * and calls refreshCells, whose whole-cell and in-cell offsets draw uses to place the wall
 * pictures. collide reads the same cells through the moved box, a box one cell lower, side and
 * head probes and, for some shapes, the bottom corners.
 */
#include "map/tile_map.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "core/file_limits.h"
#include "core/file_reader.h"
#include "core/integer_reader.h"
#include "world/game.h"

namespace {

constexpr int kBlockCells = kBlockColumns * kBlockRows;
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;
constexpr int kViewColumns = 21;  // one more than a screen, for a view between cells
// A 480-pixel view is 15 cells tall, but between cells it shows parts of 16 rows.
constexpr int kViewRows = 16;

// By its byte-order mark, or by a zero byte beside the first digit where it has none.
bool savedAsUtf16(const std::string& text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
  return text.size() >= 2 && (text[0] == '\0' || text[1] == '\0');
}

// Truncates toward zero; values beyond any grid are clamped so the conversion stays defined.
long long truncate(double v) {
  constexpr double kLimit = 1e15;
  // A NaN fails this comparison and, like very negative values, becomes -1e15, which is off every
  // grid, so cellAt reads it as empty.
  if (!(v > -kLimit)) return static_cast<long long>(-kLimit);
  if (v > kLimit) return static_cast<long long>(kLimit);
  return static_cast<long long>(v);
}

// The grid lines a span [low, high) of pixels can overlap: a safe superset, clipped to the grid.
struct IndexRange {
  long long first;
  long long last;
};

IndexRange cellsUnder(double low, double high, int count) {
  // One cell of margin keeps the range a superset, and overlapsCell drops the cells that are only
  // touched. For low 40 and high 72: floor(1.25) - 1 = 0 and ceil(2.25) = 3, so columns 0 to 3 are
  // checked though only 1 and 2 overlap. A span wholly off the grid leaves last below first, and
  // the caller's loop does not run.
  const long long first = std::max<long long>(0, truncate(std::floor(low / kCellSize)) - 1);
  const long long last = std::min<long long>(count - 1, truncate(std::ceil(high / kCellSize)));
  return {first, last};
}

bool overlapsCell(long long c, long long r, double left, double top, double right, double bottom) {
  const double cx = static_cast<double>(c * kCellSize);
  const double cy = static_cast<double>(r * kCellSize);
  // The comparisons are strict, so a box with bottom 64 does not overlap row 2, whose top is 64.
  return cx < right && cx + kCellSize > left && cy < bottom && cy + kCellSize > top;
}

}  // namespace

TileMap::TileMap(const MapShape& shape)
    : cells(static_cast<size_t>(shape.columns) * shape.rows, 0), shape_(shape) {
  width = kViewWidth;
  height = kViewHeight;
}

bool TileMap::loadPictures(Game& game, const std::string& background) {
  // The name is kept even when loading fails, and the wall picture is tried only after the
  // background has loaded.
  backgroundFile = background;
  if (!game.dx2d.loadTexture(background, backgroundTexture)) return false;
  return game.dx2d.loadTexture(kWallPicture, wallTexture);
}

bool TileMap::loadScreen(const std::string& file, int bx, int by) {
  std::string text;
  std::string reason;
  if (readFileText(file, kLargestMapFile, text, reason) != FileRead::Read) {
    // A failed scene change is tried again and again; the file is named once.
    if (reportedFailures_.insert(file + ": " + reason).second) {
      std::fprintf(stderr, "zelvo: %s: %s\n", file.c_str(), reason.c_str());
    }
    return false;
  }
  // A UTF-16 file is refused outright instead of being read number by number.
  if (savedAsUtf16(text)) {
    std::fprintf(stderr, "zelvo: %s: saved as UTF-16; a map file is plain text\n", file.c_str());
    return false;
  }
  // Editors that mark UTF-8 put three bytes before the first number.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::istringstream in(text);
  const std::vector<int> numbers = readIntegers(in, kBlockCells);
  // A short file repeats its last number over the cells it does not reach.
  int value = 0;
  for (int i = 0; i < kBlockRows; ++i) {
    for (int j = 0; j < kBlockColumns; ++j) {
      const size_t index = static_cast<size_t>(i) * kBlockColumns + j;
      if (index < numbers.size()) value = numbers[index];
      // Block (1, 2) starts at cell (20, 30). Cells past the grid are skipped, so a block partly
      // outside fills only its part inside.
      const long long c = static_cast<long long>(bx) * kBlockColumns + j;
      const long long r = static_cast<long long>(by) * kBlockRows + i;
      if (c < 0 || c >= shape_.columns || r < 0 || r >= shape_.rows) continue;
      cells[c * shape_.rows + r] = value;
    }
  }
  return true;
}

int TileMap::cellAt(long long c, long long r) const {
  if (c < 0 || c >= shape_.columns || r < 0 || r >= shape_.rows) return 0;
  return cells[c * shape_.rows + r];
}

int TileMap::wallsInBlock(int bx, int by) const {
  int walls = 0;
  for (int j = 0; j < kBlockColumns; ++j) {
    for (int i = 0; i < kBlockRows; ++i) {
      if (cellAt(static_cast<long long>(bx) * kBlockColumns + j,
                 static_cast<long long>(by) * kBlockRows + i) == kWallCell) {
        ++walls;
      }
    }
  }
  return walls;
}

void TileMap::refreshCells() {
  const long long tx = truncate(x);
  const long long ty = truncate(y);
  // For x 100, cellX is 3 and fineX is 4.
  cellX = static_cast<int>(tx / kCellSize);
  fineX = static_cast<int>(tx % kCellSize);
  cellY = static_cast<int>(ty / kCellSize);
  fineY = static_cast<int>(ty % kCellSize);
}

void TileMap::setPosition(double newX, double newY) {
  if (newX > 0) x = newX;
  if (newY > 0) y = newY;
  refreshCells();
}

void TileMap::update() {
  x += vx;
  y += vy;
  // The right edge is bounded by the grid's width and the bottom by the shape's verticalLimit, not
  // by its rows; 40 columns give 1280 pixels, so x stays within 0 to 640.
  const double areaWidth = static_cast<double>(shape_.columns) * kCellSize;
  if (x < 0) {
    x = 0;
  } else if (x + width > areaWidth) {
    x = areaWidth - width;
  }
  if (y < 0) {
    y = 0;
  } else if (y + height > shape_.verticalLimit) {
    y = shape_.verticalLimit - height;
  }
  refreshCells();
}

void TileMap::draw(Game& game) const {
  game.dx2d.drawSprite(backgroundTexture,
                       {.scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY});
  // Cell (cellX + i, cellY + j) is drawn at i*32 - fineX, so with fineX 4 the first column starts
  // 4 pixels past the left edge; cells past the grid read 0 and draw nothing.
  for (int i = 0; i < kViewColumns; ++i) {
    for (int j = 0; j < kViewRows; ++j) {
      if (cellAt(static_cast<long long>(cellX) + i, static_cast<long long>(cellY) + j) !=
          kWallCell) {
        continue;
      }
      game.dx2d.drawSprite(wallTexture, {.x = static_cast<float>(i * kCellSize - fineX),
                                         .y = static_cast<float>(j * kCellSize - fineY)});
    }
  }
}

void TileMap::release(Game& game) {
  game.dx2d.releaseTexture(backgroundTexture);
  game.dx2d.releaseTexture(wallTexture);
}

CollisionAnswer TileMap::collide(const MotionRecord& m) const {
  CollisionAnswer answer;

  // The first solid cell the moved box overlaps, column by column.
  const double left = m.x + m.vx;
  const double right = m.x + m.vx + m.width;
  const double top = m.y + m.vy;
  const double bottom = m.y + m.vy + m.height;
  const IndexRange hitColumns = cellsUnder(left, right, shape_.columns);
  const IndexRange hitRows = cellsUnder(top, bottom, shape_.rows);
  // The outer condition ends the scan after the first hit, and the inner break ends its column.
  for (long long c = hitColumns.first; c <= hitColumns.last && answer.hitCell == 0; ++c) {
    for (long long r = hitRows.first; r <= hitRows.last; ++r) {
      const int code = cells[c * shape_.rows + r];
      if (code == 0 || !overlapsCell(c, r, left, top, right, bottom)) continue;
      answer.hitCell = code;
      // The side is judged from the box's centre before the move, against the cell's centre 16
      // pixels in. For a 32 x 32 box at (64, 30) and cell (2, 2): dx = 80 - 80 = 0 and dy = 46 -
      // 80 = -34, so the vertical case wins, and dy < 0 gives SIDE_BELOW with edge 64, the cell's
      // top. Equal distances take the horizontal case.
      const long long dx = truncate(m.width / 2 + m.x - static_cast<double>(c * kCellSize + 16));
      const long long dy = truncate(m.height / 2 + m.y - static_cast<double>(r * kCellSize + 16));
      if (std::llabs(dx) < std::llabs(dy)) {
        answer.side = dy < 0 ? SIDE_BELOW : SIDE_ABOVE;
        answer.edge = static_cast<int>(dy < 0 ? r * kCellSize : r * kCellSize + kCellSize);
      } else {
        answer.side = dx < 0 ? SIDE_RIGHT : SIDE_LEFT;
        answer.edge = static_cast<int>(dx < 0 ? c * kCellSize : c * kCellSize + kCellSize);
      }
      break;
    }
  }

  // The box one cell lower reports the last solid cell in scan order.
  const double groundLeft = m.x;
  const double groundRight = m.x + m.width;
  const double groundTop = m.y + kCellSize;
  const double groundBottom = m.y + m.height + kCellSize;
  const IndexRange groundColumns = cellsUnder(groundLeft, groundRight, shape_.columns);
  const IndexRange groundRows = cellsUnder(groundTop, groundBottom, shape_.rows);
  for (long long c = groundColumns.first; c <= groundColumns.last; ++c) {
    for (long long r = groundRows.first; r <= groundRows.last; ++r) {
      const int code = cells[c * shape_.rows + r];
      if (code != 0 && overlapsCell(c, r, groundLeft, groundTop, groundRight, groundBottom)) {
        answer.groundCell = code;
      }
    }
  }

  probeSides(m, answer);

  if (shape_.cornerProbes) {
    const long long bottomRow = truncate((m.y + m.height) / kCellSize);
    answer.belowRightCell = cellAt(truncate((m.x + m.width) / kCellSize), bottomRow);
    answer.belowLeftCell = cellAt(truncate(m.x / kCellSize), bottomRow);
  }
  return answer;
}

void TileMap::probeSides(const MotionRecord& m, CollisionAnswer& answer) const {
  // The number of cell rows the box's height reaches, rounded up: a height of 48 gives 2 steps.
  const long long n = m.height / kCellSize + (m.height % kCellSize != 0 ? 1 : 0);
  const long long row0 = truncate(m.y / kCellSize);
  const long long leftColumn = truncate((m.x - 1) / kCellSize);
  const long long rightColumn = truncate((m.x + m.width + 1) / kCellSize);
  const long long headColumn = truncate(m.x / kCellSize);
  const long long headRow = truncate((m.y - 1) / kCellSize);

  // Steps outside [begin, end) read nothing but empty cells and cannot stop the probe, so
  // only the steps that reach the grid are taken; a probe that runs past them ends on empty.
  long long begin = -row0;
  long long end = shape_.rows - row0;
  // With the head probe, step k also reads column headColumn + k, so the steps that reach the
  // grid's columns are kept as well, but only when the head row is inside the grid.
  if (shape_.headProbe && headRow >= 0 && headRow < shape_.rows) {
    begin = std::min(begin, -headColumn);
    end = std::max(end, shape_.columns - headColumn);
  }
  begin = std::max(0LL, begin);
  end = std::min(n, end);
  bool stopped = false;
  for (long long k = begin; k < end; ++k) {
    if (shape_.headProbe) answer.headCell = cellAt(headColumn + k, headRow);
    answer.leftWallCell = cellAt(leftColumn, row0 + k);
    answer.rightWallCell = cellAt(rightColumn, row0 + k);
    if (answer.leftWallCell == kWallCell || answer.rightWallCell == kWallCell ||
        answer.headCell == kWallCell) {
      stopped = true;
      break;
    }
  }
  // A probe cut short by the grid ends as if it had run all n steps: on empty cells.
  if (!stopped && end < n) {
    answer.headCell = 0;
    answer.leftWallCell = 0;
    answer.rightWallCell = 0;
  }
  if (shape_.headProbe) {
    // The head cell is replaced by the cell one row above the box's bottom row, so the head cells
    // read in the loop only decide where the probe stops.
    answer.headCell = cellAt(headColumn, truncate((m.y + m.height) / kCellSize - 1));
  }
}

bool TileMap::prepare(Game& game, std::span<const EnemyPlacement> enemies,
                      const std::string& backgroundFile, std::span<const BlockFile> files,
                      int* wallCount) {
  // The view goes back to the top-left with no velocity before refreshCells, so drawing starts at
  // cell (0, 0).
  x = 0;
  y = 0;
  vx = 0;
  vy = 0;
  width = kViewWidth;
  height = kViewHeight;
  refreshCells();
  // Enemies are placed before any file is read, so they stay placed even when a later load fails.
  for (const EnemyPlacement& e : enemies) game.placeEnemy(e.tileX, e.tileY, e.kind);
  if (!loadPictures(game, backgroundFile)) return false;
  for (const BlockFile& block : files) {
    if (!loadScreen(block.file, block.bx, block.by)) return false;
    // wallCount is only added to, so the caller sets its starting value.
    if (wallCount != nullptr) *wallCount += wallsInBlock(block.bx, block.by);
  }
  return true;
}
