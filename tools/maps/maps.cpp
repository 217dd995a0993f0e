#include <cstdio>
#include <filesystem>
#include <fstream>

#include "datagen/datagen.h"

namespace fs = std::filesystem;

// Copies the map texts and the key file from assets/maps into the data folder.
bool writeMaps(const fs::path& assetsDir, const fs::path& dataDir) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(assetsDir / "maps", ec)) {
    if (entry.path().extension() != ".txt") continue;
    fs::copy_file(entry.path(), dataDir / entry.path().filename(),
                  fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "zelvo_datagen: cannot copy %s\n", entry.path().c_str());
      return false;
    }
  }
  return !ec;
}
