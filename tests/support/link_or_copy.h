#pragma once
#include <filesystem>

// A symbolic link where the system makes one, else a copy (Windows, Wine).
inline void linkOrCopy(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::error_code ec;
  std::filesystem::create_symlink(target, link, ec);
  if (ec) std::filesystem::copy(target, link, std::filesystem::copy_options::recursive);
}
