// zelvo_check_levels: checks the map texts of a folder against the game's enemy layouts and
// the moves the levels are built for; prints every fault and fails when there is one. With
// --dens it writes the enemies' start cells for the level generator instead.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "levels/level_check.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--dens") {
    std::ofstream out(argv[2], std::ios::binary);
    out << enemyDens();
    if (!out.flush()) {
      std::fprintf(stderr, "zelvo_check_levels: cannot write %s\n", argv[2]);
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: zelvo_check_levels MAPS_DIR | --dens FILE\n");
    return 2;
  }
  std::error_code error;
  std::filesystem::current_path(argv[1], error);
  if (error) {
    std::fprintf(stderr, "zelvo_check_levels: %s: %s\n", argv[1], error.message().c_str());
    return 2;
  }
  const auto faults = levelFaults();
  for (const auto& fault : faults) std::fprintf(stderr, "zelvo_check_levels: %s\n", fault.c_str());
  return faults.empty() ? 0 : 1;
}
