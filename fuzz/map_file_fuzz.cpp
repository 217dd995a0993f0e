#include <cstdint>

#include "map/tile_map.h"
#include "scratch_file.h"

// A screen-block file read into the middle of a 3 x 3 block map, whose every cell is then read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TileMap map({.columns = 3 * kBlockColumns, .rows = 3 * kBlockRows});
  // Text saved as UTF-16 is refused; anything else loads.
  if (!map.loadScreen(writeScratchFile(data, size), 1, 1)) return 0;
  long long sum = 0;
  for (long long c = -1; c <= 3 * kBlockColumns; ++c) {
    for (long long r = -1; r <= 3 * kBlockRows; ++r) sum += map.cellAt(c, r);
  }
  static volatile long long sink;
  sink = sum;
  return 0;
}
