// Windows' symbolic links need a privilege most players lack, and behave unlike POSIX ones
// under Wine: the tests leave them out there.
#include "special_files.h"

bool makeFifo(const std::filesystem::path&) {
  return false;
}

bool makeSymlink(const std::filesystem::path&, const std::filesystem::path&) {
  return false;
}
