/*
 * Checks PNG bytes before any decoder sees them. The signature and a 13-byte IHDR must open the
 * file, with width and height each from 1 to kLargestPictureSide. Then every chunk from the
 * signature on is walked in turn: each needs a name of four letters, a length that fits in the
 * remaining bytes, and a matching CRC-32. The walk stops at IEND. check.length records where IEND
 * ends, so any bytes after it can be dropped.
 */
#include "media/picture_check.h"

#include <array>
#include <cstring>

namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkFraming = 12;  // length, name, CRC
constexpr std::uint32_t kHeaderLength = 13;
constexpr std::uint32_t kLongestChunk = 0x7FFFFFFF;  // as the format fixes it

std::uint32_t readBe32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

}  // namespace

std::uint32_t pngCrc32(const std::uint8_t* data, std::size_t size) {
  // The table is built once, on the first call, from the reflected CRC-32 polynomial, with eight
  // shift-and-xor steps for each byte value.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // The running value starts at all ones and is inverted at the end, as the PNG CRC requires. Each
  // byte indexes the table through the low eight bits of the running value.
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

namespace {

bool isChunkName(const std::uint8_t* name) {
  for (int i = 0; i < 4; ++i) {
    const bool letter = (name[i] >= 'A' && name[i] <= 'Z') || (name[i] >= 'a' && name[i] <= 'z');
    if (!letter) return false;
  }
  return true;
}

PictureCheck refuse(const std::string& fault) {
  return {fault};
}

std::string sizeFault(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return "a picture without pixels";
  if (width > kLargestPictureSide || height > kLargestPictureSide) {
    return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, larger than " + std::to_string(kLargestPictureSide) + " x " +
           std::to_string(kLargestPictureSide);
  }
  return "";
}

}  // namespace

PictureCheck checkPicture(const std::vector<std::uint8_t>& bytes) {
  // 8 signature bytes plus 12 of framing plus 13 of header make 33, enough for every read of the
  // header below.
  if (bytes.size() < sizeof kSignature + kChunkFraming + kHeaderLength ||
      std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0 ||
      readBe32(bytes, sizeof kSignature) != kHeaderLength ||
      std::memcmp(bytes.data() + sizeof kSignature + 4, "IHDR", 4) != 0) {
    return refuse("not a PNG picture");
  }
  PictureCheck check;
  check.width = readBe32(bytes, sizeof kSignature + 8);
  check.height = readBe32(bytes, sizeof kSignature + 12);
  check.fault = sizeFault(check.width, check.height);
  if (!check.fault.empty()) return check;

  bool pixels = false;
  // The walk starts right after the signature, so IHDR's own CRC is checked too.
  for (std::size_t at = sizeof kSignature; at < bytes.size();) {
    // The length and name take 8 bytes, which must be there before either is read.
    if (bytes.size() - at < 8) return refuse("cut inside a chunk");
    const std::uint32_t length = readBe32(bytes, at);
    const std::uint8_t* name = bytes.data() + at + 4;
    const std::string shown(name, name + 4);
    if (!isChunkName(name)) return refuse("a damaged chunk name");
    // A length above 2^31-1 is refused, however many bytes follow.
    if (length > kLongestChunk) return refuse("a chunk " + shown + " of impossible length");
    // A 13-byte chunk needs 25 bytes left: 12 of framing and 13 of data. Testing against
    // kChunkFraming first keeps the subtraction from wrapping.
    if (bytes.size() - at < kChunkFraming || length > bytes.size() - at - kChunkFraming) {
      return refuse("cut inside a chunk " + shown);
    }
    // The CRC covers the name and the data (4 + length bytes) and is stored right after the data,
    // at at + 8 + length.
    if (pngCrc32(name, 4 + std::size_t{length}) != readBe32(bytes, at + 8 + length)) {
      return refuse("a chunk " + shown + " fails its CRC");
    }
    at += kChunkFraming + length;
    if (shown == "IDAT") pixels = true;
    // IEND before any IDAT is refused, and nothing after IEND is read.
    if (shown == "IEND") {
      if (!pixels) return refuse("no pixel data");
      check.length = at;
      return check;
    }
  }
  // Reached when the bytes end exactly on a chunk boundary with no IEND.
  return refuse("no IEND chunk at its end");
}
