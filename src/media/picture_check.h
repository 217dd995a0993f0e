#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The largest side of any picture the game could need: a screen is 640 x 480, and a picture
// of 4096 x 4096 already takes 64 MiB once decoded.
inline constexpr std::uint32_t kLargestPictureSide = 4096;

// Empty when `head`, the first bytes of a file, starts a PNG picture of sides 1 to
// kLargestPictureSide; else why not. Decoding trusts the size in the header, so a damaged one
// must be refused before decoding starts.
std::string pictureHeaderFault(const std::vector<std::uint8_t>& head);

// The same check for a file, reading only its header.
std::string pictureFileFault(const std::string& file);
