#include "core/file_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/system.h"

FileRead readFileBytes(const std::string& file, std::size_t maxBytes,
                       std::vector<std::uint8_t>& bytes, std::string& reason) {
  std::error_code ec;
  const auto status = std::filesystem::status(utf8Path(file), ec);
  if (ec || !std::filesystem::exists(status)) {
    reason = "no such file";
    return FileRead::CannotOpen;
  }
  if (!std::filesystem::is_regular_file(status)) {
    reason = std::filesystem::is_directory(status) ? "a folder, not a file" : "not a regular file";
    return FileRead::CannotOpen;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(openFile(file, "rb"), std::fclose);
  if (!in) {
    reason = std::strerror(errno);
    return FileRead::CannotOpen;
  }
  bytes.clear();
  std::uint8_t block[65536];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, in.get())) > 0) {
    if (got > maxBytes - bytes.size()) {
      reason = "larger than " + std::to_string(maxBytes) + " bytes";
      return FileRead::TooLarge;
    }
    bytes.insert(bytes.end(), block, block + got);
  }
  if (std::ferror(in.get())) {
    reason = std::strerror(errno);
    return FileRead::CannotOpen;
  }
  return FileRead::Read;
}
