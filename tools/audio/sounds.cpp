#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "datagen/datagen.h"

namespace {

void putLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
  std::ofstream out(file, std::ios::binary);
  const std::uint32_t bytes = samples.size() * 2;
  out.write("RIFF", 4);
  putLe(out, 36 + bytes, 4);
  out.write("WAVEfmt ", 8);
  putLe(out, 16, 4);
  putLe(out, 1, 2);
  putLe(out, 1, 2);
  putLe(out, 22050, 4);
  putLe(out, 44100, 4);
  putLe(out, 2, 2);
  putLe(out, 16, 2);
  out.write("data", 4);
  putLe(out, bytes, 4);
  for (std::int16_t s : samples) putLe(out, static_cast<std::uint16_t>(s), 2);
  return static_cast<bool>(out);
}

}  // namespace

bool writeSounds(const std::filesystem::path& dataDir) {
  for (const char* name : {"damage.wav", "deth.wav", "shoot.wav", "swing.wav"}) {
    std::vector<std::int16_t> samples(2205);
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(4000 * std::sin(i * 0.1) * (1.0 - i / 2205.0));
    }
    if (!writeWav(dataDir / name, samples)) {
      std::fprintf(stderr, "zelvo_datagen: cannot write %s\n", name);
      return false;
    }
  }
  return true;
}
