/*
 * The given folder and ZELVO_DATA, when set and not empty, are returned unchecked; each candidate
 * must be an existing directory.
 */
#include "app/data_folder.h"

#include <cstdlib>
#include <filesystem>

std::string findDataFolder(const std::string& given, const std::string& programDir) {
  namespace fs = std::filesystem;
  if (!given.empty()) return given;
  if (const char* env = std::getenv("ZELVO_DATA"); env && *env) return env;
  const fs::path candidates[] = {fs::path(programDir) / "data",
                                 fs::path(programDir) / ".." / "share" / "zelvo" / "data"};
  for (const fs::path& dir : candidates) {
    // A failed check counts as absent rather than throwing.
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return dir.string();
  }
  return "";
}
