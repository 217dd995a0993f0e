#include <SDL_mixer.h>

#include <cstdio>

#include "media/sdl/sdl_music_source.h"

namespace {

// The General MIDI soundfont the setup installs, named so that another installed one
// (default-GM.sf2 may point elsewhere) does not change how the music sounds.
const char* const kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

int SDLCALL readable(const char* path, void*) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (!file) return 0;
  SDL_RWclose(file);
  return 1;
}

// SDL_SOUNDFONTS wins; else the soundfont the setup installs; else the mixer's own default.
void chooseSoundFont() {
  const char* named = SDL_getenv("SDL_SOUNDFONTS");
  if (named && *named) {
    Mix_SetSoundFonts(nullptr);
  } else if (readable(kSoundFont, nullptr)) {
    Mix_SetSoundFonts(kSoundFont);
  }
  if (!Mix_EachSoundFont(readable, nullptr)) {
    const char* looked = Mix_GetSoundFonts();
    std::fprintf(stderr,
                 "zelvo: no MIDI soundfont at %s (install timgm6mb-soundfont or set "
                 "SDL_SOUNDFONTS); playing without music\n",
                 looked ? looked : kSoundFont);
  }
}

}  // namespace

void prepareMusicSource() {
  chooseSoundFont();
}
