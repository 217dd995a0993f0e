#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_folder.h"

// A fresh folder in the run's folder for the files one test writes, made the current folder
// while it lives.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name)
      : path(freshFolder(name)), previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~TempFolder() { std::filesystem::current_path(previous_); }

  void write(const std::string& file, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(path / file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  void write(const std::string& file, const std::string& text) const {
    std::ofstream(path / file) << text;
  }

  const std::filesystem::path path;

 private:
  const std::filesystem::path previous_;
};
