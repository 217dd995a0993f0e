/*
 * Renders a MIDI piece, WAV effect or MML source through the game's mixer into a WAV file, then
 * prints its length, peak, RMS and clipped-sample count. With --score it prints a compiled
 * source's half-bar description instead. Arguments are parsed in one pass and checked together. An
 * MML input is then compiled to a MIDI file beside the output before rendering.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "audio/wav_file.h"
#include "listen/render.h"
#include "music/midi_file.h"
#include "music/mml.h"
#include "music/score_report.h"

namespace {

int usage() {
  std::fprintf(
      stderr,
      "usage: zelvo_listen [--seconds S] [--plays N] [--soundfont FILE] IN OUT.wav\n"
      "       zelvo_listen --score SOURCE.mml\n"
      "Renders IN (a .mid piece, a .wav effect, or a .mml source, compiled to OUT.mid)\n"
      "through the game's mixer into OUT.wav. A piece plays once through; --seconds keeps\n"
      "that much of it looping as in the game, --plays N plays it N times.\n"
      "--score prints the chords and notes of each half bar of a source.\n");
  return 2;
}

// Reads the whole file into a string and compiles it. The error is printed here, so callers only
// return.
bool compileSource(const std::string& file, MmlResult& result) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "zelvo_listen: cannot read %s\n", file.c_str());
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  result = compileMml(text.str(), file);
  if (!result.ok) std::fprintf(stderr, "zelvo_listen: %s\n", result.error.c_str());
  return result.ok;
}

int printScore(const char* file) {
  MmlResult result;
  if (!compileSource(file, result)) return 1;
  // The bar count is integer division: 1000 ticks at 384 per bar prints 2.
  std::printf("%s: %.1f s, %u bars\n%s", result.song.title.c_str(), songSeconds(result.song),
              result.song.endTick / result.song.barTicks, describeBars(result.song).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RenderRequest request;
  std::string output;
  bool playsGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    // --score returns at once and ignores every other argument.
    if (arg == "--score" && hasValue) return printScore(argv[i + 1]);
    if (arg == "--seconds" && hasValue) {
      request.seconds = std::atof(argv[++i]);
      // --seconds clears the play count unless --plays was given, whether before or after it. So
      // --seconds 10 alone loops for ten seconds, while --plays 2 --seconds 10 keeps both.
      if (!playsGiven) request.plays = 0;
    } else if (arg == "--plays" && hasValue) {
      request.plays = std::atoi(argv[++i]);
      playsGiven = true;
    } else if (arg == "--soundfont" && hasValue) {
      request.soundFont = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      return usage();
    } else if (request.file.empty()) {
      request.file = arg;
    } else if (output.empty()) {
      output = arg;
    } else {
      return usage();
    }
  }
  // A run needs an input, a .wav output, no negative values and some length: zero plays with zero
  // seconds would render nothing.
  if (request.file.empty() || std::filesystem::path(output).extension() != ".wav" ||
      request.seconds < 0 || request.plays < 0 || (request.plays == 0 && request.seconds == 0)) {
    return usage();
  }
  if (std::filesystem::path(request.file).extension() == ".mml") {
    // A source is compiled beside the output, so a piece can be heard while it is written.
    MmlResult result;
    if (!compileSource(request.file, result)) return 1;
    // OUT.wav gets its source compiled to OUT.mid, which then becomes the file rendered.
    request.file = std::filesystem::path(output).replace_extension(".mid").string();
    if (!writeMidiFile(request.file, result.song)) {
      std::fprintf(stderr, "zelvo_listen: cannot write %s\n", request.file.c_str());
      return 1;
    }
  }
  Rendering rendering;
  std::string error;
  if (!renderSound(request, rendering, error)) {
    std::fprintf(stderr, "zelvo_listen: %s\n", error.c_str());
    return 1;
  }
  if (!writePcmWav(output, rendering.samples, Rendering::kChannels, rendering.rate)) {
    std::fprintf(stderr, "zelvo_listen: cannot write %s\n", output.c_str());
    return 1;
  }
  const Levels levels = measureLevels(rendering.samples.data(), rendering.samples.size());
  std::printf("%s: %.2f s, peak %.1f dBFS, RMS %.1f dBFS, %ld clipped samples -> %s\n",
              request.file.c_str(), rendering.seconds(), decibels(levels.peak),
              decibels(levels.rms), levels.clipped, output.c_str());
  return 0;
}
