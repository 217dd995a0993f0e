#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Builds small WAV images, well-formed unless told otherwise.
struct WaveBuilder {
  int formatTag = 1;
  int channels = 1;
  int samplesPerSecond = 22050;
  int bitsPerSample = 16;
  int fmtSize = 16;  // bytes past the first 16 are zero
  bool withFmt = true;
  bool withData = true;
  int missingDataBytes = 0;    // the data chunk declares this many bytes more than it holds
  std::string chunkBeforeFmt;  // an unrelated chunk holding these bytes, read past
  // Built from an array: GCC 12 takes a braced list here for uninitialised memory.
  static constexpr std::array<std::uint8_t, 4> kSomePcm = {0x10, 0x20, 0x30, 0x40};
  std::vector<std::uint8_t> pcm{kSomePcm.begin(), kSomePcm.end()};

  std::vector<std::uint8_t> bytes() const {
    std::vector<std::uint8_t> body = {'W', 'A', 'V', 'E'};
    if (!chunkBeforeFmt.empty()) {
      chunk(body, "LIST", std::vector<std::uint8_t>(chunkBeforeFmt.begin(), chunkBeforeFmt.end()));
    }
    if (withFmt) {
      std::vector<std::uint8_t> fmt;
      const int blockAlign = channels * bitsPerSample / 8;
      put(fmt, formatTag, 2);
      put(fmt, channels, 2);
      put(fmt, samplesPerSecond, 4);
      put(fmt, samplesPerSecond * blockAlign, 4);
      put(fmt, blockAlign, 2);
      put(fmt, bitsPerSample, 2);
      fmt.resize(fmtSize);
      chunk(body, "fmt ", fmt);
    }
    if (withData) chunk(body, "data", pcm, missingDataBytes);
    std::vector<std::uint8_t> out;
    chunk(out, "RIFF", body);
    return out;
  }

 private:
  static void put(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) out.push_back((value >> (8 * i)) & 0xFF);
  }
  static void chunk(std::vector<std::uint8_t>& out, const char* id,
                    const std::vector<std::uint8_t>& content, int missing = 0) {
    out.insert(out.end(), id, id + 4);
    put(out, content.size() + missing, 4);
    out.insert(out.end(), content.begin(), content.end());
    if (content.size() % 2 && missing == 0) out.push_back(0);
  }
};
