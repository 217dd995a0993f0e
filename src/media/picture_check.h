#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest side of any picture: a screen is 640 x 480, and a picture of 1024 x 1024 already
// takes 4 MiB once decoded.
inline constexpr std::uint32_t kLargestPictureSide = 1024;

// What all loaded pictures may hold at once, their files and textures: twice what all the
// game's own pictures could take (121 MiB), and a bound on its memory whatever they are.
inline constexpr std::size_t kPicturesHeldAtOnce = 256 << 20;

struct PictureCheck {
  std::string fault;        // empty when the bytes will do, else why not
  std::size_t length = 0;   // the picture's bytes, up to the end of its IEND chunk
  std::uint32_t width = 0;  // from its header
  std::uint32_t height = 0;
};

// Whether `bytes` hold a whole PNG picture of sides 1 to kLargestPictureSide: the signature,
// IHDR first, then chunks each within the bytes and with its CRC right, up to IEND. The decoder
// reads on past the end of damaged bytes and trusts the size in the header, so the decoder is
// given only bytes checked here, and only the first `length` of them.
PictureCheck checkPicture(const std::vector<std::uint8_t>& bytes);

// The CRC-32 a PNG chunk carries over its type and data.
std::uint32_t pngCrc32(const std::uint8_t* data, std::size_t size);
