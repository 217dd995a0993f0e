#pragma once
#include <filesystem>
#include <string>

#include "map/tile_map.h"

// Sets cell (c, r) of a map.
inline void setCell(TileMap& map, int c, int r, int code) {
  map.cells[static_cast<size_t>(c) * map.shape().rows + r] = code;
}

inline MotionRecord moving(double x, double y, int width, int height, double vx = 0,
                           double vy = 0) {
  MotionRecord m;
  m.x = x;
  m.y = y;
  m.width = width;
  m.height = height;
  m.vx = vx;
  m.vy = vy;
  return m;
}

// A scratch folder that is the current directory while it lives.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  // Writes a block file whose 300 cells all hold `code`.
  void writeBlock(const std::string& file, int code) const;
  void remove(const std::string& file) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};
