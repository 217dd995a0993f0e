#pragma once
#include <set>
#include <span>
#include <string>
#include <vector>

#include "entity/motion.h"
#include "entity/sprite_entity.h"
#include "media/dx2d.h"

class Game;

inline constexpr int kCellSize = 32;
inline constexpr int kBlockColumns = 20;
inline constexpr int kBlockRows = 15;
inline constexpr int kWallCell = 1;
inline constexpr const char* kWallPicture = "Wall1.png";

// What sets one scene's map apart from the others.
struct MapShape {
  int columns = kBlockColumns;
  int rows = kBlockRows;
  // The view's lowest bottom edge, in pixels.
  int verticalLimit = kBlockRows * kCellSize;
  // Cells under the box's bottom corners, for walking enemies.
  bool cornerProbes = false;
  // A probe above the head that can end the side probes early.
  bool headProbe = false;
};

// One map text file and the screen block it fills.
struct BlockFile {
  const char* file;
  int bx;
  int by;
};

struct EnemyPlacement {
  int tileX;
  int tileY;
  int kind;
};

// Where one map's view stands: its position is the world pixel at the screen's top-left
// corner, split into whole cells and the pixels within the first.
struct MapView : SpriteEntity {
  int fineX = 0;
  int fineY = 0;
  int cellX = 0;
  int cellY = 0;
};

inline void hashState(StateHash& h, const MapView& v) {
  h.add(static_cast<const SpriteEntity&>(v), v.fineX, v.fineY, v.cellX, v.cellY);
}

// One scene's grid of 32-pixel cells, read from screen-block files, and its view. The cells
// and pictures are level data, loaded again whenever its scene is entered.
class TileMap : public MapView {
 public:
  explicit TileMap(const MapShape& shape);

  bool loadPictures(Game& game, const std::string& background);
  // Reads one 20 x 15 block file; false only when the file cannot be opened, which is said
  // on stderr with the reason.
  bool loadScreen(const std::string& file, int bx, int by);
  // Keeps the view inside the grid.
  void update();
  // The background, then the wall cells in view.
  void draw(Game& game) const;
  // Values of 0 or less keep that axis. The view is the scroll itself, so it has no screen
  // position to follow.
  void setPosition(double newX, double newY);
  double getX() const { return x; }
  double getY() const { return y; }
  void release(Game& game);
  void refreshCells();
  CollisionAnswer collide(const MotionRecord& motion) const;

  // The code of cell (c, r); 0 outside the grid.
  int cellAt(long long c, long long r) const;
  const MapShape& shape() const { return shape_; }
  // How many cells of a block hold a wall.
  int wallsInBlock(int bx, int by) const;

  TextureSlot backgroundTexture;
  TextureSlot wallTexture;
  std::string backgroundFile;  // as last loaded
  // Column-major: cell (c, r) is cells[c * rows + r].
  std::vector<int> cells;

 protected:
  // The initialisation every scene map shares: view home, enemies, pictures, then the
  // block files in order, stopping at the first that cannot be read. With `wallCount`, every
  // wall cell read is added to it.
  bool prepare(Game& game, std::span<const EnemyPlacement> enemies,
               const std::string& backgroundFile, std::span<const BlockFile> files,
               int* wallCount = nullptr);

 private:
  void probeSides(const MotionRecord& m, CollisionAnswer& answer) const;

  MapShape shape_;
  std::set<std::string> reportedFailures_;  // "file: reason", each said once
};
