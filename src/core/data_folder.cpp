#include "core/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include "core/system.h"
#include "core/user_folders.h"

namespace fs = std::filesystem;

namespace {

// ZELVO_SHARE_FROM_BIN, the installed data folder seen from the program's folder, comes from
// the install rules.

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool isFolder(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir, ec);
}

}  // namespace

DataFolderSearch findDataFolder(const std::string& given, const std::string& programDir) {
  DataFolderSearch search;
  const std::string chosen = given.empty() ? environment("ZELVO_DATA") : given;
  if (!chosen.empty()) {
    search.looked.push_back(chosen);
    if (isFolder(utf8Path(chosen))) search.folder = chosen;
    return search;
  }
  const fs::path candidates[] = {utf8Path(programDir) / "data",
                                 (utf8Path(programDir) / ZELVO_SHARE_FROM_BIN).lexically_normal()};
  for (const fs::path& dir : candidates) {
    search.looked.push_back(utf8Name(dir));
    if (isFolder(dir)) {
      search.folder = utf8Name(dir);
      break;
    }
  }
  return search;
}

std::string programFolder(const char* argv0) {
  return utf8Name(programPath(argv0).parent_path());
}

std::string findKeyFile(PersonalFiles personal) {
  if (personal == PersonalFiles::Ignored) return kDataKeyFile;
  const std::string config = configFolder();
  const fs::path own = utf8Path(config) / "key.txt";
  std::error_code ec;
  if (!config.empty() && fs::exists(fs::symlink_status(own, ec))) return utf8Name(own);
  return kDataKeyFile;
}
