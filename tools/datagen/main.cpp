#include <cstdio>
#include <filesystem>

#include "datagen/datagen.h"

// Builds the complete data folder from the sources in assets/ and the generators here.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zelvo_datagen ASSETS_DIR DATA_DIR\n");
    return 2;
  }
  const std::filesystem::path assets = argv[1];
  const std::filesystem::path data = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) {
    std::fprintf(stderr, "zelvo_datagen: cannot create %s\n", argv[2]);
    return 1;
  }
  const bool ok = writePictures(assets, data) && writeSounds(data) && writeMusic(assets, data) &&
                  writeMaps(assets, data);
  return ok ? 0 : 1;
}
