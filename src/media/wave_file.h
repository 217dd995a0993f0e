#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "media/audio.h"

// The samples of a PCM WAV file, in the file's own format.
struct WaveData {
  PcmFormat format;
  std::vector<std::uint8_t> pcm;
};

// Accepts a RIFF/WAVE image with a PCM "fmt " chunk followed by a complete "data" chunk;
// nothing for anything else.
std::optional<WaveData> decodeWave(const std::vector<std::uint8_t>& bytes);
