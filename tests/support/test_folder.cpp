#include "test_folder.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "core/system.h"

namespace fs = std::filesystem;

const fs::path& runFolder() {
  // As mkdtemp(3) makes one, which Windows lacks: a new folder, never one already there.
  static const fs::path folder = [] {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const fs::path made = fs::temp_directory_path() / ("zelvo-test-" + std::to_string(random()));
      if (!fs::create_directory(made)) continue;
      fs::permissions(made, fs::perms::owner_all);
      return made;
    }
    throw std::runtime_error("cannot make a folder for the tests");
  }();
  return folder;
}

fs::path freshFolder(const std::string& name) {
  static int made = 0;
  const fs::path folder = runFolder() / (name + "-" + std::to_string(++made));
  fs::create_directories(folder);
  return folder;
}

void useOwnHome() {
  const fs::path home = runFolder() / "home";
  fs::create_directories(home);
  setEnvironment("HOME", utf8Name(home).c_str());
  setEnvironment("XDG_CONFIG_HOME", utf8Name(home / ".config").c_str());
  setEnvironment("XDG_DATA_HOME", utf8Name(home / ".local/share").c_str());
  setEnvironment("XDG_CACHE_HOME", utf8Name(home / ".cache").c_str());
  setEnvironment("APPDATA", utf8Name(home / "AppData" / "Roaming").c_str());
  setEnvironment("SDL_GAMECONTROLLERCONFIG", nullptr);
  setEnvironment("ZELVO_DATA", nullptr);
}

void finishRunFolder(bool passed) {
  if (passed) {
    std::error_code ignored;
    fs::remove_all(runFolder(), ignored);
  } else {
    std::fprintf(stderr, "The files of this test run are kept in %s\n",
                 utf8Name(runFolder()).c_str());
  }
}
