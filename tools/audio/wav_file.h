#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// A 16-bit PCM RIFF/WAVE file with a 16-byte "fmt " chunk; samples interleaved.
std::vector<std::uint8_t> pcmWavBytes(const std::vector<std::int16_t>& samples, int channels,
                                      int samplesPerSecond);
bool writePcmWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                 int channels, int samplesPerSecond);
