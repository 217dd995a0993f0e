#include "listen/render.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "media/sdl/sdl_audio.h"

namespace {

struct Capture {
  bool music = false;
  std::size_t limit = 0;  // samples wanted; 0 keeps everything until the sound stops
  std::vector<std::int16_t> samples;
  bool started = false;
  std::atomic<bool> done{false};
};

// Runs on the mixer's thread after each mix, with the device locked.
void SDLCALL keepMix(void* data, Uint8* stream, int length) {
  Capture& capture = *static_cast<Capture*>(data);
  if (capture.done) return;
  const bool playing = capture.music ? Mix_PlayingMusic() != 0 : Mix_Playing(-1) > 0;
  // Playing starts under the same lock, so the first mix that sees it holds its first sample.
  if (!capture.started && !playing) return;
  capture.started = true;
  const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
  capture.samples.insert(capture.samples.end(), samples, samples + length / 2);
  if (capture.limit != 0 && capture.samples.size() >= capture.limit) {
    capture.samples.resize(capture.limit);
    capture.done = true;
  } else if (!playing) {
    capture.done = true;
  }
}

bool waitUntilDone(const Capture& capture, double seconds) {
  // A generous bound, only so that a stuck driver cannot hang the caller.
  const Uint64 deadline = SDL_GetTicks64() + 60000 + static_cast<Uint64>(seconds * 20000);
  while (!capture.done) {
    if (SDL_GetTicks64() > deadline) return false;
    SDL_Delay(2);
  }
  return true;
}

}  // namespace

bool renderSound(const RenderRequest& request, Rendering& out, std::string& error) {
  if (request.seconds <= 0 && request.plays == 0) {
    error = "a piece that loops without end needs a length";
    return false;
  }
  if (!std::filesystem::is_regular_file(request.file)) {
    error = "no file " + request.file;
    return false;
  }
  // The disk driver writes nowhere and, with no delay, mixes as fast as it can.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  // The driver warns, at the highest priority, that it writes to a file: that is wanted here.
  SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
  SdlAudio audio;
  if (!audio.openDeviceAt(request.rate)) {
    error = std::string("cannot open the mixer: ") + Mix_GetError();
    return false;
  }
  if (!request.soundFont.empty()) Mix_SetSoundFonts(request.soundFont.c_str());
  int rate = request.rate;
  Mix_QuerySpec(&rate, nullptr, nullptr);

  Capture capture;
  const std::filesystem::path extension = std::filesystem::path(request.file).extension();
  capture.music = extension == ".mid" || extension == ".ogg";
  capture.limit =
      static_cast<std::size_t>(std::llround(request.seconds * rate)) * Rendering::kChannels;
  Mix_Music* piece = nullptr;
  Mix_Chunk* effect = nullptr;
  if (capture.music) {
    piece = Mix_LoadMUS(request.file.c_str());
  } else {
    effect = Mix_LoadWAV(request.file.c_str());
  }
  if (!piece && !effect) {
    error = "cannot load " + request.file + ": " + Mix_GetError();
    return false;
  }
  // The file's own level: the game's gains are its mixer's business, not the file's.
  Mix_VolumeMusic(MIX_MAX_VOLUME);
  Mix_SetPostMix(keepMix, &capture);
  const int played = piece ? Mix_PlayMusic(piece, request.plays == 0 ? -1 : request.plays)
                           : Mix_PlayChannel(-1, effect, 0);
  const bool finished = played >= 0 && waitUntilDone(capture, request.seconds);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  if (piece) Mix_FreeMusic(piece);
  if (effect) Mix_FreeChunk(effect);
  audio.closeDevice();
  if (!finished) {
    error = played < 0 ? std::string("cannot play: ") + Mix_GetError() : "the mixer stalled";
    return false;
  }
  out.rate = rate;
  out.samples = std::move(capture.samples);
  return true;
}

Levels measureLevels(const std::int16_t* samples, std::size_t count) {
  Levels levels;
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double value = samples[i] / 32768.0;
    levels.peak = std::max(levels.peak, std::fabs(value));
    sum += value * value;
    if (samples[i] == 32767 || samples[i] == -32768) ++levels.clipped;
  }
  levels.rms = count ? std::sqrt(sum / count) : 0;
  return levels;
}

double decibels(double fractionOfFullScale) {
  return fractionOfFullScale > 0 ? 20 * std::log10(fractionOfFullScale) : -999;
}
