/*
 * POSIX versions: a FIFO readable and writable only by its owner, and a symbolic link reporting
 * success.
 */
#include "special_files.h"

#include <sys/stat.h>

bool makeFifo(const std::filesystem::path& path) {
  return ::mkfifo(path.c_str(), 0600) == 0;
}

bool makeSymlink(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::error_code ec;
  std::filesystem::create_symlink(target, link, ec);
  return !ec;
}
