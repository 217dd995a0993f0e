/*
 * Gives each test program one private temporary folder that is made lazily on first use and holds
 * every folder a test asks for. It also points the home variables there before any test runs. The
 * folder is deleted at exit only on success.
 */
#include "test_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <stdexcept>

namespace fs = std::filesystem;

const fs::path& runFolder() {
  // The static is initialised once, on the first call. `mkdtemp` rewrites the XXXXXX in the string
  // itself and creates the folder, throwing if that fails.
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "zelvo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the tests");
    return fs::path(pattern);
  }();
  return folder;
}

fs::path freshFolder(const std::string& name) {
  static int made = 0;
  // The counter keeps repeated names apart, for example "effects-1" and then "effects-2".
  const fs::path folder = runFolder() / (name + "-" + std::to_string(++made));
  fs::create_directories(folder);
  return folder;
}

void useOwnHome() {
  const fs::path home = runFolder() / "home";
  fs::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
  unsetenv("SDL_GAMECONTROLLERCONFIG");
  unsetenv("ZELVO_DATA");
}

void finishRunFolder(bool passed) {
  if (passed) {
    std::error_code ignored;
    // A failure to delete is ignored, so cleanup cannot change the program's exit status.
    fs::remove_all(runFolder(), ignored);
  } else {
    std::fprintf(stderr, "The files of this test run are kept in %s\n", runFolder().c_str());
  }
}
