#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Encodes interleaved stereo 16-bit samples as an Ogg Vorbis file with the given comments
// ("NAME=value"); false with the reason when the encoder refuses.
bool encodeOggVorbis(const std::vector<std::int16_t>& samples, int rate, float quality,
                     const std::vector<std::string>& comments, std::vector<std::uint8_t>& out,
                     std::string& error);
