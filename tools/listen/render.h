#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RenderRequest {
  std::string file;       // a .mid piece, its .ogg rendering or a .wav effect
  double seconds = 0;     // how much to keep; 0 keeps everything until the sound ends
  int plays = 1;          // passes of a piece; 0 loops it without end, as the game does
  std::string soundFont;  // empty: the soundfont the game uses
  int rate = 44100;       // the game's; a lower one renders faster but sounds different
};

// What the game's mixer puts out: interleaved stereo 16-bit samples.
struct Rendering {
  static constexpr int kRate = 44100;  // the game's
  static constexpr int kChannels = 2;
  int rate = kRate;  // the rate this one was mixed at
  std::vector<std::int16_t> samples;
  double seconds() const { return samples.size() / double(kChannels * rate); }
};

// Plays the file through the game's SDL2_mixer set-up (MIDI through FluidSynth) on the
// disk audio driver, running faster than real time, and keeps what the mixer produced.
bool renderSound(const RenderRequest& request, Rendering& out, std::string& error);

struct Levels {
  double peak = 0;   // of full scale, 0..1
  double rms = 0;    // of full scale
  long clipped = 0;  // samples at either end of the range
};

Levels measureLevels(const std::int16_t* samples, std::size_t count);
double decibels(double fractionOfFullScale);
