#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/audio.h"

// The samples of a PCM WAV file, in the file's own format.
struct WaveData {
  PcmFormat format;
  std::vector<std::uint8_t> pcm;
};

// What an effect may be: mono or stereo, 8 or 16 bits (all a plain PCM header describes), at a
// rate a sound card plays, and short enough that the longest at the highest rate fits a file of
// kLargestWaveFile bytes and converting it to the device's rate takes a few MiB.
inline constexpr int kLowestSampleRate = 100;
inline constexpr int kHighestSampleRate = 96000;
inline constexpr int kLongestEffectSeconds = 10;

// Empty when samples in this format and of this size are within the limits above, else why not.
std::string effectFormatFault(const PcmFormat& format, std::uint64_t pcmBytes);

// Accepts a RIFF/WAVE image with a PCM "fmt " chunk in a format of the limits above, followed
// by a complete "data" chunk; nothing for anything else, with the reason in `reason`.
std::optional<WaveData> decodeWave(const std::vector<std::uint8_t>& bytes, std::string& reason);
std::optional<WaveData> decodeWave(const std::vector<std::uint8_t>& bytes);
