/*
 * Finds the data folder, the program's own folder and the key file. An explicit folder, from the
 * argument or $ZELVO_DATA, is checked alone. Otherwise data/ and then the installed share folder
 * beside the program are tried, each recorded in looked. The program's folder comes from
 * /proc/self/exe, falling back to argv[0] taken against the current folder or looked up in $PATH.
 */
#include "core/data_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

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
  // The error_code form makes a folder that cannot be examined read as absent instead of throwing.
  return fs::is_directory(dir, ec);
}

bool isFile(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

// A program started through $PATH has no folder in its name.
fs::path searchPath(const std::string& name) {
  const std::string path = environment("PATH");
  size_t start = 0;
  // <= lets a trailing colon's empty last entry be visited; end > start skips every empty entry.
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const fs::path candidate = fs::path(path.substr(start, end - start)) / name;
    std::error_code ec;
    if (end > start && isFile(candidate) && ::access(candidate.c_str(), X_OK) == 0)
      return fs::absolute(candidate, ec);
    start = end + 1;
  }
  return {};
}

}  // namespace

DataFolderSearch findDataFolder(const std::string& given, const std::string& programDir) {
  DataFolderSearch search;
  const std::string chosen = given.empty() ? environment("ZELVO_DATA") : given;
  if (!chosen.empty()) {
    search.looked.push_back(chosen);
    if (isFolder(chosen)) search.folder = chosen;
    return search;
  }
  const fs::path candidates[] = {fs::path(programDir) / "data",
                                 (fs::path(programDir) / ZELVO_SHARE_FROM_BIN).lexically_normal()};
  for (const fs::path& dir : candidates) {
    search.looked.push_back(dir.string());
    if (isFolder(dir)) {
      search.folder = dir.string();
      break;
    }
  }
  return search;
}

std::string programFolder(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    const std::string_view name = argv0;
    // A bare name is looked up in $PATH. When it is not found, the empty path gives an empty
    // parent, and so an empty folder.
    exe = name.find('/') == std::string_view::npos ? searchPath(argv0) : fs::absolute(argv0, ec);
  }
  return exe.parent_path().string();
}

std::string findKeyFile(PersonalFiles personal) {
  if (personal == PersonalFiles::Ignored) return kDataKeyFile;
  const std::string config = configFolder();
  const fs::path own = fs::path(config) / "key.txt";
  std::error_code ec;
  // symlink_status makes a dangling link still count as present, which stops the fallback to the
  // data key file.
  if (!config.empty() && fs::exists(fs::symlink_status(own, ec))) return own.string();
  return kDataKeyFile;
}
