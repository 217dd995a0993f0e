#include <cstdlib>
#include <filesystem>

#include "core/user_folders.h"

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

std::string configFolder() {
  return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::string dataHomeFolder() {
  return xdgFolder("XDG_DATA_HOME", ".local/share");
}
