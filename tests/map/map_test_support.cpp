/*
 * Makes a fresh folder the working directory for a test's lifetime. On destruction it restores the
 * previous directory and then deletes the folder.
 */
#include "map_test_support.h"

#include <fstream>

#include "test_folder.h"

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()) {
  path_ = freshFolder("maps");
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::filesystem::current_path(previous_);
  std::error_code ec;
  // The error_code form reports a failed delete instead of throwing from the destructor.
  std::filesystem::remove_all(path_, ec);
}

void ScratchFolder::writeBlock(const std::string& file, int code) const {
  std::ofstream out(path_ / file);
  for (int i = 0; i < kBlockRows; ++i) {
    for (int j = 0; j < kBlockColumns; ++j) out << code << ' ';
    out << '\n';
  }
}

void ScratchFolder::remove(const std::string& file) const {
  std::filesystem::remove(path_ / file);
}
