#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "listen/render.h"
#include "media/sdl/sdl_audio.h"
#include "music/mml.h"

namespace {

const char* const kPieces[] = {"title", "stage1", "stage2", "stage3",
                               "boss1", "boss2",  "boss3",  "end"};

Song compiledPiece(const std::string& piece) {
  std::ifstream in(std::filesystem::path(ZELVO_ASSETS_DIR) / "music" / (piece + ".mml"));
  std::stringstream text;
  text << in.rdbuf();
  const MmlResult result = compileMml(text.str(), piece + ".mml");
  EXPECT_TRUE(result.ok) << result.error;
  return result.song;
}

std::string dataFile(const std::string& piece, const char* extension = ".mid") {
  return std::string(ZELVO_DATA_DIR) + "/" + piece + extension;
}

Rendering render(const std::string& piece, double seconds, int plays, int rate,
                 const char* extension = ".mid") {
  RenderRequest request;
  request.file = dataFile(piece, extension);
  request.seconds = seconds;
  request.plays = plays;
  request.rate = rate;
  Rendering rendering;
  std::string error;
  EXPECT_TRUE(renderSound(request, rendering, error)) << error;
  return rendering;
}

// The first stereo frame at which two renderings part by more than a whisper.
double secondsUntilTheyPart(const Rendering& a, const Rendering& b) {
  const std::size_t count = std::min(a.samples.size(), b.samples.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (std::abs(a.samples[i] - b.samples[i]) > 300) {
      return static_cast<double>(i / Rendering::kChannels) / a.rate;
    }
  }
  return static_cast<double>(count / Rendering::kChannels) / a.rate;
}

}  // namespace

TEST(MusicFiles, EachPieceHasMelodyBassHarmonyAndDrumsForFortyToOneHundredTwentySeconds) {
  for (const char* piece : kPieces) {
    SCOPED_TRACE(piece);
    const Song song = compiledPiece(piece);
    int pitched = 0;
    int drums = 0;
    for (const MidiTrack& track : song.tracks) {
      if (track.channel == 9) ++drums;
      if (track.channel >= 0 && track.channel != 9) ++pitched;
    }
    EXPECT_EQ(drums, 1);
    EXPECT_GE(pitched, 3);
    EXPECT_GE(songSeconds(song), 40.0);
    EXPECT_LE(songSeconds(song), 120.0);
  }
}

TEST(MusicFiles, LoadAsMusicInTheGamesMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio;
  ASSERT_TRUE(audio.openDevice());
  for (const char* piece : kPieces) EXPECT_NE(audio.loadMusic(dataFile(piece)), 0u) << piece;
}

class PieceRendering : public testing::TestWithParam<const char*> {};

// Played once and played looping, a piece sounds the same until the source's length and
// then the loop starts it again: so the file lasts exactly as long as the source says,
// and no silence or pickup sits at the seam. Where the piece restarts does not depend on
// the mixing rate, so that comparison renders at a quarter of the game's rate; the levels
// are the game's, so they are measured on one looping rendering at its rate.
TEST_P(PieceRendering, IsAudibleUnclippedAndLoopsAtTheSourcesLength) {
  const double length = songSeconds(compiledPiece(GetParam()));
  const double kept = length + 0.5;
  const Rendering looped = render(GetParam(), kept, 0, SdlAudio::kRate);
  ASSERT_EQ(looped.rate, SdlAudio::kRate);
  ASSERT_NEAR(looped.seconds(), kept, 0.01);

  const Levels levels = measureLevels(looped.samples.data(), looped.samples.size());
  EXPECT_GT(decibels(levels.rms), -30.0);
  EXPECT_EQ(levels.clipped, 0);
  EXPECT_LT(decibels(levels.peak), -1.0);
  // The seam: a tenth of a second either side of it is as busy as the music around it.
  const std::size_t seam = static_cast<std::size_t>(length * looped.rate) * 2;
  const std::size_t tenth = looped.rate / 10 * 2;
  EXPECT_GT(decibels(measureLevels(&looped.samples[seam - tenth], tenth).rms), -40.0);
  EXPECT_GT(decibels(measureLevels(&looped.samples[seam], tenth).rms), -40.0);

  const int quarterRate = SdlAudio::kRate / 4;
  const Rendering quickOnce = render(GetParam(), kept, 1, quarterRate);
  const Rendering quickLooped = render(GetParam(), kept, 0, quarterRate);
  ASSERT_NEAR(quickLooped.seconds(), kept, 0.01);
  EXPECT_NEAR(secondsUntilTheyPart(quickOnce, quickLooped), length, 0.05);
}

// Normalised cross-correlation at no offset: near 1 when the same notes sound at the same times.
double likeness(const Rendering& a, const Rendering& b) {
  const std::size_t count = std::min(a.samples.size(), b.samples.size());
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < count; ++i) {
    ab += double(a.samples[i]) * b.samples[i];
    aa += double(a.samples[i]) * a.samples[i];
    bb += double(b.samples[i]) * b.samples[i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The game plays each piece from the loop rendered when the data folder was made: it must
// sound as the synthesiser plays the piece (the same notes at the same level) and loop at the
// source's length without a gap.
TEST_P(PieceRendering, ItsRenderedLoopSoundsAsTheSynthesiserPlaysIt) {
  const double length = songSeconds(compiledPiece(GetParam()));
  const Rendering synthesised = render(GetParam(), 20, 1, SdlAudio::kRate);
  const Rendering rendered = render(GetParam(), 20, 1, SdlAudio::kRate, ".ogg");
  const Levels a = measureLevels(synthesised.samples.data(), synthesised.samples.size());
  const Levels b = measureLevels(rendered.samples.data(), rendered.samples.size());
  EXPECT_NEAR(decibels(b.rms), decibels(a.rms), 0.5);
  EXPECT_NEAR(decibels(b.peak), decibels(a.peak), 0.5);
  EXPECT_GT(likeness(synthesised, rendered), 0.95);

  const Rendering once = render(GetParam(), 0, 1, SdlAudio::kRate, ".ogg");
  EXPECT_NEAR(once.seconds(), length, 0.05);
  const Rendering looped = render(GetParam(), length + 0.5, 0, SdlAudio::kRate, ".ogg");
  const std::size_t seam = static_cast<std::size_t>(length * looped.rate) * 2;
  const std::size_t tenth = looped.rate / 10 * 2;
  EXPECT_GT(decibels(measureLevels(&looped.samples[seam], tenth).rms), -40.0);
}

INSTANTIATE_TEST_SUITE_P(EveryPiece, PieceRendering, testing::ValuesIn(kPieces),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });
