/*
 * Checks the generated sound-effect files. Each file is decoded as 16-bit mono PCM. Its length
 * must fall in a per-file range, it must start and end on a zero sample, and its peak must stay
 * under -2 dBFS. The loudest tenth of a second across all effects must lie within 2 dB. Generating
 * the files twice must give identical bytes. Playing each one through the game's mixer must give
 * audible output, within the length range plus 0.1 s and with no clipped samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "datagen/datagen.h"
#include "listen/render.h"
#include "media/wave_file.h"
#include "test_folder.h"

namespace {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A missing file reads as an empty vector, which `decodeWave` is then given.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::int16_t> samplesOf(const WaveData& wave) {
  std::vector<std::int16_t> samples(wave.pcm.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Samples are little-endian, low byte first: bytes 0x34, 0x12 give 0x1234. The cast turns
    // 0xFFFF into -1. An odd trailing byte is dropped by the halving above.
    samples[i] = static_cast<std::int16_t>(wave.pcm[2 * i] | wave.pcm[2 * i + 1] << 8);
  }
  return samples;
}

// The RMS of the loudest tenth of a second: how loud an effect strikes the ear.
double loudestRms(const std::vector<std::int16_t>& samples, int rate) {
  // At 22050 Hz the window is 2205 samples and the hop is 551.
  const std::size_t window = rate / 10;
  double loudest = 0;
  for (std::size_t start = 0; start < samples.size(); start += window / 4) {
    const std::size_t count = std::min(window, samples.size() - start);
    // A window cut short at the end is scaled by the square root of count over window. That equals
    // its RMS over a full window padded with silence, so a short tail cannot look louder than it
    // is.
    loudest = std::max(loudest, measureLevels(samples.data() + start, count).rms *
                                    std::sqrt(static_cast<double>(count) / window));
  }
  return loudest;
}

struct EffectCase {
  const char* file;
  double shortest;  // seconds
  double longest;
};

// `shortest` and `longest` bound each file's length in seconds.
const EffectCase kEffects[] = {
    {"damage.wav", 0.8, 1.3},
    {"deth.wav", 0.2, 0.6},
    {"shoot.wav", 0.05, 0.25},
    {"swing.wav", 0.1, 0.35},
};

}  // namespace

TEST(EffectFiles, AreShortCleanPcmTheGameAcceptsAndEquallyLoud) {
  std::vector<double> loudness;
  for (const EffectCase& effect : kEffects) {
    SCOPED_TRACE(effect.file);
    const std::optional<WaveData> wave =
        decodeWave(readBytes(std::filesystem::path(ZELVO_DATA_DIR) / effect.file));
    ASSERT_TRUE(wave);
    ASSERT_EQ(wave->format.bitsPerSample, 16);
    ASSERT_EQ(wave->format.channels, 1);
    const std::vector<std::int16_t> samples = samplesOf(*wave);
    // Dividing by the rate alone is right only because the file has one channel, as asserted
    // above.
    const double seconds = static_cast<double>(samples.size()) / wave->format.samplesPerSecond;
    EXPECT_GE(seconds, effect.shortest);
    EXPECT_LE(seconds, effect.longest);
    // Every play restarts the effect, so it must begin and end at rest.
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    const Levels levels = measureLevels(samples.data(), samples.size());
    // A peak under -2 dBFS leaves headroom for mixing.
    EXPECT_LT(decibels(levels.peak), -2.0);
    loudness.push_back(decibels(loudestRms(samples, wave->format.samplesPerSecond)));
  }
  const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
  // The difference between the loudest and quietest effect must stay under 2 dB.
  EXPECT_LT(*loudest - *quietest, 2.0);
}

TEST(EffectFiles, AreTheSameOnEveryBuild) {
  // Two separate folders let the two builds be compared byte for byte.
  const std::filesystem::path first = freshFolder("effects");
  const std::filesystem::path second = freshFolder("effects");
  ASSERT_TRUE(writeSounds(first));
  ASSERT_TRUE(writeSounds(second));
  for (const EffectCase& effect : kEffects) {
    EXPECT_EQ(readBytes(first / effect.file), readBytes(second / effect.file)) << effect.file;
  }
}

TEST(EffectFiles, PlayThroughTheMixerWithoutClipping) {
  for (const EffectCase& effect : kEffects) {
    SCOPED_TRACE(effect.file);
    RenderRequest request;
    request.file = std::string(ZELVO_DATA_DIR) + "/" + effect.file;
    Rendering rendering;
    std::string error;
    ASSERT_TRUE(renderSound(request, rendering, error)) << error;
    const Levels levels = measureLevels(rendering.samples.data(), rendering.samples.size());
    // Requiring more than -40 dB RMS rules out a silent or almost silent result.
    EXPECT_GT(decibels(levels.rms), -40.0);
    EXPECT_EQ(levels.clipped, 0);
    EXPECT_GE(rendering.seconds(), effect.shortest);
    // The rendering may run up to 0.1 s longer than the file's own upper bound.
    EXPECT_LE(rendering.seconds(), effect.longest + 0.1);
  }
}
