#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "listen/render.h"
#include "media/sdl/sdl_audio.h"

namespace {

const char* const kPieces[] = {"title", "stage1", "stage2", "stage3",
                               "boss1", "boss2",  "boss3",  "end"};
const char* const kEffects[] = {"damage.wav", "deth.wav", "shoot.wav", "swing.wav"};

// What the game's mixer puts out for one data file, at `volume` of the mixer's 128 as its
// mixing does it.
std::vector<std::int16_t> rendered(const std::string& file, int volume) {
  RenderRequest request;
  request.file = std::string(ZELVO_DATA_DIR) + "/" + file;
  Rendering rendering;
  std::string error;
  EXPECT_TRUE(renderSound(request, rendering, error)) << error;
  for (std::int16_t& sample : rendering.samples) {
    sample = static_cast<std::int16_t>(sample * volume / MIX_MAX_VOLUME);
  }
  return std::move(rendering.samples);
}

// The stereo second (from a quarter-second grid) with the highest RMS.
std::size_t loudestSecond(const std::vector<std::int16_t>& music) {
  const std::size_t second = Rendering::kRate * Rendering::kChannels;
  std::size_t best = 0;
  double loudest = -1;
  for (std::size_t start = 0; start + second <= music.size(); start += second / 4) {
    const double rms = measureLevels(&music[start], second).rms;
    if (rms > loudest) {
      loudest = rms;
      best = start;
    }
  }
  return best;
}

// The highest peak of `over` with `sound` added from each 5 ms step of `span` samples, summed
// without clipping, as a fraction of full scale.
double mixedPeak(const std::vector<std::int16_t>& over, std::size_t from, std::size_t span,
                 const std::vector<std::int16_t>& sound) {
  const std::size_t step = Rendering::kRate / 200 * Rendering::kChannels;
  int peak = 0;
  for (std::size_t offset = 0; offset < span; offset += step) {
    for (std::size_t i = 0; i < sound.size() && from + offset + i < over.size(); ++i) {
      peak = std::max(peak, std::abs(over[from + offset + i] + sound[i]));
    }
  }
  return peak / 32768.0;
}

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

// Each effect over the loudest second of each piece, and any two effects struck together,
// stay below -1 dBFS: the mix never clips.
TEST(MixHeadroom, EffectsOverMusicAndOverEachOtherStayBelowMinusOneDbfs) {
  std::vector<std::vector<std::int16_t>> effects;
  for (const char* effect : kEffects) {
    effects.push_back(rendered(effect, SdlAudio::kEffectVolume));
  }
  for (std::size_t a = 0; a < effects.size(); ++a) {
    for (std::size_t b = a + 1; b < effects.size(); ++b) {
      const double peak = mixedPeak(effects[a], 0, effects[a].size(), effects[b]);
      std::printf("%s + %s: %.1f dBFS\n", kEffects[a], kEffects[b], decibels(peak));
      std::fflush(stdout);
      EXPECT_LT(decibels(peak), -1.0) << kEffects[a] << " with " << kEffects[b];
    }
  }
  for (const char* piece : kPieces) {
    // The loop the game plays, rendered from the piece when the data folder was made.
    const std::vector<std::int16_t> music =
        rendered(std::string(piece) + ".ogg", SdlAudio::kMusicVolume);
    const std::size_t second = Rendering::kRate * Rendering::kChannels;
    const std::size_t from = loudestSecond(music);
    std::string line = std::string(piece) + ": loudest second " +
                       oneDecimal(decibels(measureLevels(&music[from], second).peak));
    std::vector<double> peaks;
    for (const std::vector<std::int16_t>& effect : effects) {
      peaks.push_back(decibels(mixedPeak(music, from, second, effect)));
      line += ", with " + std::string(kEffects[peaks.size() - 1]) + " " + oneDecimal(peaks.back());
    }
    std::printf("%s dBFS\n", line.c_str());
    std::fflush(stdout);
    for (std::size_t e = 0; e < peaks.size(); ++e) {
      EXPECT_LT(peaks[e], -1.0) << piece << " with " << kEffects[e];
    }
  }
}
