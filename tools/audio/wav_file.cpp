/*
 * Lays out a PCM WAVE file in memory as a 44-byte header followed by the samples, then writes it
 * to disk in a single call. All fields are little-endian.
 */
#include "audio/wav_file.h"

#include <fstream>

namespace {

void putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<std::uint8_t> pcmWavBytes(const std::vector<std::int16_t>& samples, int channels,
                                      int samplesPerSecond) {
  // Two bytes per 16-bit value; samples holds every channel's values interleaved, so its size
  // already counts all of them.
  const std::uint32_t dataBytes = samples.size() * 2;
  const int blockAlign = channels * 2;
  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
  // The RIFF size excludes the first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
  // data chunk header make 36, plus the data.
  putLittle(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLittle(out, 16, 4);
  // Format tag 1 is uncompressed PCM.
  putLittle(out, 1, 2);
  putLittle(out, channels, 2);
  putLittle(out, samplesPerSecond, 4);
  putLittle(out, samplesPerSecond * blockAlign, 4);
  putLittle(out, blockAlign, 2);
  putLittle(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  putLittle(out, dataBytes, 4);
  // Casting to uint16 keeps the two's-complement bits of negative samples.
  for (std::int16_t sample : samples) putLittle(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

bool writePcmWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                 int channels, int samplesPerSecond) {
  const std::vector<std::uint8_t> bytes = pcmWavBytes(samples, channels, samplesPerSecond);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // False when the file could not be opened or the write failed; the stream's state records both.
  return static_cast<bool>(out);
}
