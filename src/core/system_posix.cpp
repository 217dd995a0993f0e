/*
 * POSIX versions of the system functions. The program's path comes from /proc/self/exe or from
 * argv[0] and $PATH. UTF-8 names go straight to fopen and open, and sync and environment changes
 * map to fsync, setenv and unsetenv.
 */
#include "core/system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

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

std::FILE* openFile(const std::string& utf8Name, const char* mode) {
  return std::fopen(utf8Name.c_str(), mode);
}

int openDescriptor(const std::string& utf8Name, OpenFor purpose) {
  // Indexed by OpenFor, so these rows must stay in the enum's order. Reading never blocks on a
  // FIFO, creating fails on an existing name, and overwriting writes an existing file in place.
  constexpr int kFlags[] = {
      O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
      O_WRONLY | O_NOCTTY | O_CLOEXEC,
  };
  // The mode 0666, lowered by the umask, matters only when O_CREAT creates the file.
  return ::open(utf8Name.c_str(), kFlags[static_cast<int>(purpose)], 0666);
}

bool syncDescriptor(int fd) {
  return ::fsync(fd) == 0;
}

void setEnvironment(const char* name, const char* value) {
  if (value) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}
