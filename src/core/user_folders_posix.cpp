#include "core/user_folders.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A relative base folder is not valid; it falls back to the default like an unset one.
std::string xdgFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  fs::path base = value ? value : "";
  if (!base.is_absolute()) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "";
    base = fs::path(home) / underHome;
  }
  return (base / "zelvo").string();
}

}  // namespace

const char* const kNoConfigFolder = "no config folder (neither XDG_CONFIG_HOME nor HOME is set)";
const char* const kNoDataFolder = "no data folder (neither XDG_DATA_HOME nor HOME is set)";

std::string configFolder() {
  return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string dataHomeFolder() {
  return xdgFolder("XDG_DATA_HOME", ".local/share");
}
