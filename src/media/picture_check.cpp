#include "media/picture_check.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/system.h"

namespace {

// The signature, then the IHDR chunk: length 13, its name, width and height.
constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
constexpr std::size_t kHeaderBytes = sizeof kSignature + 8;

std::uint32_t readBe32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

}  // namespace

std::string pictureHeaderFault(const std::vector<std::uint8_t>& head) {
  if (head.size() < kHeaderBytes || std::memcmp(head.data(), kSignature, sizeof kSignature) != 0) {
    return "not a PNG picture";
  }
  const std::uint32_t width = readBe32(head, sizeof kSignature);
  const std::uint32_t height = readBe32(head, sizeof kSignature + 4);
  if (width == 0 || height == 0) return "a picture without pixels";
  if (width > kLargestPictureSide || height > kLargestPictureSide) {
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, larger than " + std::to_string(kLargestPictureSide) + " x " +
           std::to_string(kLargestPictureSide);
  }
  return "";
}

std::string pictureFileFault(const std::string& file) {
  std::error_code ec;
  const auto status = std::filesystem::status(utf8Path(file), ec);
  if (ec || !std::filesystem::exists(status)) return "no such file";
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(openFile(file, "rb"), std::fclose);
  if (!in) return "cannot be opened";
  std::vector<std::uint8_t> head(kHeaderBytes);
  head.resize(std::fread(head.data(), 1, head.size(), in.get()));
  return pictureHeaderFault(head);
}
