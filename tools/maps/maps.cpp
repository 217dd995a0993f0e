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
    // Removed first: the Windows runtime's copy_file takes any two files for the same one
    // (no inode numbers) and will not overwrite.
    const fs::path copy = dataDir / entry.path().filename();
    fs::remove(copy, ec);
    fs::copy_file(entry.path(), copy, ec);
    if (ec) {
      std::fprintf(stderr, "zelvo_datagen: cannot copy %s\n", entry.path().string().c_str());
      return false;
    }
  }
  return !ec;
}
