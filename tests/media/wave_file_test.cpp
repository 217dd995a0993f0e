/*
 * Feeds WAV images built by WaveBuilder to decodeWave and checks both directions. Plain PCM within
 * the limits of core/file_limits.h decodes to its own format and sample bytes. Anything else
 * yields no wave and a non-empty reason. Each case breaks one builder field, such as the tag, a
 * chunk, a declared size or the rate.
 */
#include "media/wave_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/file_limits.h"
#include "wave_builder.h"

namespace {

// Samples of `pcmBytes` zero bytes in the given format.
WaveBuilder inFormat(int channels, int rate, int bits, int pcmBytes) {
  WaveBuilder wave;
  wave.channels = channels;
  wave.samplesPerSecond = rate;
  wave.bitsPerSample = bits;
  wave.pcm.resize(pcmBytes);
  return wave;
}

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
  WaveBuilder longestAtLowestRate;
  longestAtLowestRate.samplesPerSecond = kLowestSampleRate;
  longestAtLowestRate.bitsPerSample = 8;
  // At 8-bit mono one byte is one sample, so this lasts exactly kLongestEffectSeconds at
  // kLowestSampleRate.
  longestAtLowestRate.pcm.assign(kLowestSampleRate * kLongestEffectSeconds, 0x80);
  WaveBuilder highestRate;
  highestRate.samplesPerSecond = kHighestSampleRate;
  WaveBuilder afterOtherChunk;
  afterOtherChunk.chunkBeforeFmt = "odd";
  // Some writers put the largest size there when they cannot know it; 8 + size wraps in 32 bits.
  std::vector<std::uint8_t> riffSizeUnknown = WaveBuilder{}.bytes();
  std::fill(riffSizeUnknown.begin() + 4, riffSizeUnknown.begin() + 8, 0xFF);
  std::vector<std::uint8_t> riffSizeWrapping = WaveBuilder{}.bytes();
  // The size is little-endian, so these bytes store 0xFFFFFFF8, and 8 + 0xFFFFFFF8 = 2^32 wraps to
  // 0.
  riffSizeWrapping[4] = 0xF8;
  std::fill(riffSizeWrapping.begin() + 5, riffSizeWrapping.begin() + 8, 0xFF);
  const Case cases[] = {
      {"mono 16-bit", WaveBuilder{}},
      {"stereo 8-bit", stereo8},
      {"fmt longer than 18 bytes", longFmt},
      {"fmt of 18 bytes", withExtraSize},
      {"odd-sized chunk before fmt", afterOtherChunk},
      {"the longest at the lowest rate", longestAtLowestRate},
      {"the highest rate", highestRate},
  };
  for (const Case& c : cases) {
    const auto wave = decodeWave(c.wave.bytes());
    ASSERT_TRUE(wave) << c.name;
    EXPECT_EQ(wave->format.channels, c.wave.channels) << c.name;
    EXPECT_EQ(wave->format.samplesPerSecond, c.wave.samplesPerSecond) << c.name;
    EXPECT_EQ(wave->format.bitsPerSample, c.wave.bitsPerSample) << c.name;
    EXPECT_EQ(wave->pcm, c.wave.pcm) << c.name;
  }
  for (const auto& bytes : {riffSizeUnknown, riffSizeWrapping}) {
    const auto wave = decodeWave(bytes);
    ASSERT_TRUE(wave);
    // Both must still decode with the builder's full samples.
    EXPECT_EQ(wave->pcm, WaveBuilder{}.pcm);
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
  // Offsets 8 to 11 hold the WAVE form type, after the RIFF id and size.
  notWave[8] = 'A';
  std::vector<std::uint8_t> notRiff = WaveBuilder{}.bytes();
  notRiff[0] = 'X';
  // The 12-byte RIFF header and 8-byte fmt header put fmt's 16 data bytes at 20 to 35, so the
  // 30-byte prefix below ends inside them.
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
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(decodeWave(c.bytes, reason)) << c.name;
    // A refusal must always come with a reason.
    EXPECT_FALSE(reason.empty()) << c.name;
  }
}

// Formats the mixer cannot convert, or whose sizes overflow once converted to its rate.
TEST(DecodeWave, RefusesFormatsTheMixerCannotConvert) {
  struct Case {
    const char* name;
    WaveBuilder wave;
  };
  const Case cases[] = {
      {"three channels", inFormat(3, 22050, 16, 6)},
      {"65535 channels of 65535 bits", inFormat(65535, 22050, 65535, 64)},
      {"no channels", inFormat(0, 22050, 16, 4)},
      {"24 bits", inFormat(1, 22050, 24, 6)},
      {"no bits", inFormat(1, 22050, 0, 4)},
      {"99 Hz", inFormat(1, 99, 8, 4)},
      {"2147483647 Hz", inFormat(1, 2147483647, 16, 4)},
      {"4294967295 Hz", inFormat(1, -1, 16, 4)},
      {"1 Hz, 1 MiB of samples", inFormat(2, 1, 16, 1 << 20)},
      {"longer than the longest", inFormat(1, 100, 8, 100 * kLongestEffectSeconds + 1)},
      {"faster than the highest rate", inFormat(1, kHighestSampleRate + 1, 16, 4)},
  };
  // -1 lands in the 4-byte rate field as 4294967295. 1 MiB of stereo 16-bit at 1 Hz is 262144
  // seconds. The 100 Hz case holds one sample more than kLongestEffectSeconds at that rate.
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(decodeWave(c.wave.bytes(), reason)) << c.name;
    EXPECT_FALSE(reason.empty()) << c.name;
  }
}

// The longest effect at the highest rate fits a file of the largest size.
TEST(DecodeWave, TheLargestEffectFitsTheLargestFile) {
  const WaveBuilder largest =
      inFormat(2, kHighestSampleRate, 16, kHighestSampleRate * kLongestEffectSeconds * 4);
  const std::vector<std::uint8_t> bytes = largest.bytes();
  // The file adds a 44-byte header to the samples: 12 for RIFF, 24 for fmt and 8 for data.
  EXPECT_LE(bytes.size(), kLargestWaveFile);
  const auto wave = decodeWave(bytes);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->pcm.size(), largest.pcm.size());
}

}  // namespace
