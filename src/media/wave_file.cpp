/*
 * Parses a RIFF/WAVE image in memory. It finds "fmt " within the RIFF's declared extent, reads the
 * PCM header and applies the format limits. It then finds "data" after that chunk, limits its
 * length and copies the samples. effectFormatFault also serves callers that create effects from
 * samples that come from no file.
 */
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

// Little-endian: the bytes 0x10 0x27 with count 2 give 0x2710 = 10000. The caller keeps at + count
// within bytes.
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
  // The end >= 8 test keeps end - 8 from wrapping. The loop runs while a whole 8-byte header fits.
  while (end >= 8 && at <= end - 8) {
    const Chunk chunk{at + 8, readLe(bytes, at + 4, 4)};
    if (idAt(bytes, at, id)) return chunk;
    // A declared size of 5 skips 6 bytes.
    const std::size_t padded = chunk.size + (chunk.size & 1);
    // Comparing with the space left, not summing, cannot overflow. The found chunk's own body may
    // still pass end, so callers check it.
    if (padded > end - chunk.body) break;
    at = chunk.body + padded;
  }
  return std::nullopt;
}

}  // namespace

std::string effectFormatFault(const PcmFormat& format, std::uint64_t pcmBytes) {
  if (format.channels < 1 || format.channels > 2) {
    return std::to_string(format.channels) + " channels";
  }
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
    return std::to_string(format.bitsPerSample) + " bits per sample";
  }
  if (format.samplesPerSecond < kLowestSampleRate || format.samplesPerSecond > kHighestSampleRate) {
    return std::to_string(format.samplesPerSecond) + " samples per second";
  }
  // At least 1: mono 8-bit gives 1, stereo 16-bit gives 4.
  const std::uint64_t frameBytes = format.channels * format.bitsPerSample / 8;
  const std::uint64_t longest =
      static_cast<std::uint64_t>(format.samplesPerSecond) * kLongestEffectSeconds;
  // Dividing avoids overflow. At 44100 Hz, 441000 frames are allowed: 1764000 bytes of stereo
  // 16-bit pass, and 4 more fail.
  if (pcmBytes / frameBytes > longest) {
    return "longer than " + std::to_string(kLongestEffectSeconds) + " seconds";
  }
  return "";
}

std::optional<WaveData> decodeWave(const std::vector<std::uint8_t>& bytes, std::string& reason) {
  auto refuse = [&reason](const std::string& why) {
    reason = why;
    return std::nullopt;
  };
  if (bytes.size() < 12 || !idAt(bytes, 0, "RIFF") || !idAt(bytes, 8, "WAVE")) {
    return refuse("not a RIFF/WAVE file");
  }
  // Declared size plus the 8-byte header, capped at the file's length. Summed in 64 bits so
  // 0xFFFFFFFF + 8 cannot wrap.
  const std::size_t riffEnd =
      std::min<std::uint64_t>(bytes.size(), 8 + std::uint64_t{readLe(bytes, 4, 4)});

  const auto fmt = findChunk(bytes, 12, riffEnd, "fmt ");
  // The 16 fields must lie in the file, whatever the chunk declares.
  if (!fmt || fmt->size < kPcmFormatBytes || fmt->body + kPcmFormatBytes > bytes.size()) {
    return refuse("no complete \"fmt \" chunk");
  }
  const std::uint32_t formatTag = readLe(bytes, fmt->body, 2);
  if (formatTag != kPcmFormatTag)
    return refuse("format " + std::to_string(formatTag) + ", not PCM");
  // Read wide and checked before narrowing: a header may claim anything.
  const std::uint32_t channels = readLe(bytes, fmt->body + 2, 2);
  const std::uint32_t rate = readLe(bytes, fmt->body + 4, 4);
  // Bytes per second and block alignment are never read.
  const std::uint32_t bits = readLe(bytes, fmt->body + 14, 2);
  // A rate above INT_MAX would turn negative in the cast below. 16-bit fields always fit.
  if (rate > kHighestSampleRate) return refuse(std::to_string(rate) + " samples per second");
  WaveData wave;
  wave.format = {.channels = static_cast<int>(channels),
                 .samplesPerSecond = static_cast<int>(rate),
                 .bitsPerSample = static_cast<int>(bits)};
  // With 0 bytes only the format is judged, before any search for data.
  if (const std::string fault = effectFormatFault(wave.format, 0); !fault.empty()) {
    return refuse(fault);
  }

  // "data" is looked for only after "fmt " and its pad byte.
  const std::size_t afterFmt = fmt->body + fmt->size + (fmt->size & 1);
  const auto data = findChunk(bytes, afterFmt, riffEnd, "data");
  // The samples must lie wholly within the file.
  if (!data || data->size > bytes.size() - data->body) return refuse("no complete \"data\" chunk");
  if (const std::string fault = effectFormatFault(wave.format, data->size); !fault.empty()) {
    return refuse(fault);
  }
  wave.pcm.assign(bytes.begin() + data->body, bytes.begin() + data->body + data->size);
  return wave;
}

// For callers that need no reason.
std::optional<WaveData> decodeWave(const std::vector<std::uint8_t>& bytes) {
  std::string reason;
  return decodeWave(bytes, reason);
}
