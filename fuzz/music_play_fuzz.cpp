#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "media/midi_check.h"

// Differential: every piece the check accepts must load and play, looped, in the real
// synthesiser as the mixer drives it. The disk driver renders buffers as fast as it can, so a
// second of music takes milliseconds unless the synthesiser stalls.

namespace {

constexpr int kBuffersPlayed = 40;  // about a second of music
constexpr Uint32 kLongestStallMs = 10000;

std::atomic<int> buffersMixed{0};

void SDLCALL countBuffer(void*, Uint8*, int) {
  ++buffersMixed;
}

bool openMixer() {
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    return false;
  }
  Mix_SetSoundFonts("/usr/share/sounds/sf2/TimGM6mb.sf2");
  Mix_SetPostMix(countBuffer, nullptr);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = openMixer();
  if (!ready) std::abort();
  const std::vector<std::uint8_t> bytes(data, data + size);
  if (!checkMidi(bytes).playable) return 0;
  Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(data, size), MUS_MID, 1);
  if (!music) {
    std::fprintf(stderr, "accepted, but the mixer cannot load it: %s\n", Mix_GetError());
    std::abort();
  }
  Mix_PlayMusic(music, -1);
  const int start = buffersMixed;
  int seen = start;
  Uint32 lastProgress = SDL_GetTicks();
  while (buffersMixed - start < kBuffersPlayed) {
    SDL_Delay(1);
    if (buffersMixed != seen) {
      seen = buffersMixed;
      lastProgress = SDL_GetTicks();
    } else if (SDL_GetTicks() - lastProgress > kLongestStallMs) {
      std::fprintf(stderr, "accepted, but the synthesiser stalls\n");
      std::abort();
    }
  }
  Mix_HaltMusic();
  Mix_FreeMusic(music);
  return 0;
}
