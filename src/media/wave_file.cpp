#include "media/wave_file.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kPcmFormatTag = 1;
// Format tag, channels, samples per second, bytes per second, block alignment and bits per
// sample; the extra-size field that may follow is never used.
constexpr std::size_t kPcmFormatBytes = 16;

struct Chunk {
  std::size_t body = 0;  // offset of the first byte after the chunk header
  std::size_t size = 0;  // size the header declares
};

std::uint32_t readLe(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

bool idAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* id) {
  return std::memcmp(bytes.data() + at, id, 4) == 0;
}

// Finds the chunk `id` among the chunks from `from` up to `end`; chunks are padded to an even
// size. A header that runs past `end` ends the search.
std::optional<Chunk> findChunk(const std::vector<std::uint8_t>& bytes, std::size_t from,
                               std::size_t end, const char* id) {
  std::size_t at = from;
  while (end >= 8 && at <= end - 8) {
    const Chunk chunk{at + 8, readLe(bytes, at + 4, 4)};
    if (idAt(bytes, at, id)) return chunk;
    const std::size_t padded = chunk.size + (chunk.size & 1);
    if (padded > end - chunk.body) break;
    at = chunk.body + padded;
  }
  return std::nullopt;
}

}  // namespace

std::optional<WaveData> decodeWave(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 12 || !idAt(bytes, 0, "RIFF") || !idAt(bytes, 8, "WAVE")) {
    return std::nullopt;
  }
  const std::size_t riffEnd = std::min<std::size_t>(bytes.size(), 8 + readLe(bytes, 4, 4));

  const auto fmt = findChunk(bytes, 12, riffEnd, "fmt ");
  if (!fmt || fmt->size < kPcmFormatBytes || fmt->body + kPcmFormatBytes > bytes.size()) {
    return std::nullopt;
  }
  if (readLe(bytes, fmt->body, 2) != kPcmFormatTag) return std::nullopt;
  WaveData wave;
  wave.format.channels = static_cast<int>(readLe(bytes, fmt->body + 2, 2));
  wave.format.samplesPerSecond = static_cast<int>(readLe(bytes, fmt->body + 4, 4));
  wave.format.bitsPerSample = static_cast<int>(readLe(bytes, fmt->body + 14, 2));

  const std::size_t afterFmt = fmt->body + fmt->size + (fmt->size & 1);
  const auto data = findChunk(bytes, afterFmt, riffEnd, "data");
  if (!data || data->size > bytes.size() - data->body) return std::nullopt;
  wave.pcm.assign(bytes.begin() + data->body, bytes.begin() + data->body + data->size);
  return wave;
}
