#include "media/wave_file.h"

#include <gtest/gtest.h>

#include "wave_builder.h"

namespace {

TEST(DecodeWave, AcceptsPcmInItsOwnFormat) {
  struct Case {
    const char* name;
    WaveBuilder wave;
  };
  WaveBuilder stereo8;
  stereo8.channels = 2;
  stereo8.bitsPerSample = 8;
  stereo8.samplesPerSecond = 11025;
  stereo8.pcm = {0x80, 0x7F, 0x90, 0x70, 0xA0};  // odd size: the chunk is padded
  WaveBuilder longFmt;
  longFmt.fmtSize = 22;
  WaveBuilder withExtraSize;
  withExtraSize.fmtSize = 18;
  WaveBuilder afterOtherChunk;
  afterOtherChunk.chunkBeforeFmt = "odd";
  const Case cases[] = {
      {"mono 16-bit", WaveBuilder{}},
      {"stereo 8-bit", stereo8},
      {"fmt longer than 18 bytes", longFmt},
      {"fmt of 18 bytes", withExtraSize},
      {"odd-sized chunk before fmt", afterOtherChunk},
  };
  for (const Case& c : cases) {
    const auto wave = decodeWave(c.wave.bytes());
    ASSERT_TRUE(wave) << c.name;
    EXPECT_EQ(wave->format.channels, c.wave.channels) << c.name;
    EXPECT_EQ(wave->format.samplesPerSecond, c.wave.samplesPerSecond) << c.name;
    EXPECT_EQ(wave->format.bitsPerSample, c.wave.bitsPerSample) << c.name;
    EXPECT_EQ(wave->pcm, c.wave.pcm) << c.name;
  }
}

TEST(DecodeWave, RejectsWhatIsNotCompletePcm) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  WaveBuilder floatSamples;
  floatSamples.formatTag = 3;
  WaveBuilder noFmt;
  noFmt.withFmt = false;
  WaveBuilder shortFmt;
  shortFmt.fmtSize = 14;
  WaveBuilder noData;
  noData.withData = false;
  WaveBuilder shortData;
  shortData.missingDataBytes = 1;
  std::vector<std::uint8_t> notWave = WaveBuilder{}.bytes();
  notWave[8] = 'A';
  std::vector<std::uint8_t> notRiff = WaveBuilder{}.bytes();
  notRiff[0] = 'X';
  const std::vector<std::uint8_t> good = WaveBuilder{}.bytes();
  const Case cases[] = {
      {"not PCM", floatSamples.bytes()},
      {"no fmt chunk", noFmt.bytes()},
      {"fmt chunk too short", shortFmt.bytes()},
      {"no data chunk", noData.bytes()},
      {"data shorter than declared", shortData.bytes()},
      {"not WAVE", notWave},
      {"not RIFF", notRiff},
      {"cut inside the fmt chunk", {good.begin(), good.begin() + 30}},
      {"empty", {}},
  };
  for (const Case& c : cases) EXPECT_FALSE(decodeWave(c.bytes)) << c.name;
}

}  // namespace
