#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A fresh folder for the files one test writes, made the current folder while it lives.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() /
             ("zelvo_media_" + std::to_string(getpid()) + "_" + name)),
        previous_(std::filesystem::current_path()) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    std::filesystem::current_path(path);
  }
  ~TempFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path);
  }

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
