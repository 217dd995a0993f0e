#include "map_test_support.h"

#include <unistd.h>

#include <fstream>

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()) {
  path_ = std::filesystem::temp_directory_path() /
          ("zelvo_maps_" + std::to_string(::getpid()) + "_" +
           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(path_);
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::filesystem::current_path(previous_);
  std::error_code ec;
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
