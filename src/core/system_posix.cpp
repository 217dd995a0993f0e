#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "core/system.h"

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A program started through $PATH has no folder in its name.
fs::path searchPath(const std::string& name) {
  const std::string path = environment("PATH");
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const fs::path candidate = fs::path(path.substr(start, end - start)) / name;
    std::error_code ec;
    if (end > start && fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
      return fs::absolute(candidate, ec);
    start = end + 1;
  }
  return {};
}

}  // namespace

fs::path programPath(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    const std::string_view name = argv0;
    exe = name.find('/') == std::string_view::npos ? searchPath(argv0) : fs::absolute(argv0, ec);
  }
  return exe;
}

fs::path settingsRoot() {
  const fs::path config = environment("XDG_CONFIG_HOME");
  // Relative settings paths are not valid; they fall back to the default like an unset one.
  if (config.is_absolute()) return config;
  const std::string home = environment("HOME");
  return home.empty() ? fs::path() : fs::path(home) / ".config";
}

std::FILE* openFile(const std::string& utf8Name, const char* mode) {
  return std::fopen(utf8Name.c_str(), mode);
}

void setEnvironment(const char* name, const char* value) {
  if (value) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}
