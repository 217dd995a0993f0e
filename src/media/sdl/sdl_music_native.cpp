#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/file_reader.h"
#include "media/sdl/sdl_music_source.h"

namespace {

// The General MIDI soundfont the setup installs, named so that another installed one
// (default-GM.sf2 may point elsewhere) does not change how the music sounds.
const char* const kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The soundfonts a list names, as the mixer splits it.
std::vector<std::string> soundFontsIn(const std::string& list) {
  std::vector<std::string> fonts;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find_first_of(":;", start), list.size());
    if (end > start) fonts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return fonts;
}

// SDL_SOUNDFONTS wins; else the soundfont the setup installs; else the mixer's own default.
// The synthesiser opens them by name and would wait forever on a FIFO, so only regular files
// are handed on. False when there is none.
bool chooseSoundFont() {
  const char* named = SDL_getenv("SDL_SOUNDFONTS");
  const bool fromVariable = named && *named;
  const std::string looked = fromVariable ? named : kSoundFont;
  std::string usable;
  std::vector<std::string> unusable;
  for (const std::string& font : soundFontsIn(looked)) {
    if (const std::string fault = regularFileFault(font); !fault.empty()) {
      unusable.push_back(font + ": " + fault);
    } else {
      usable += (usable.empty() ? "" : ":") + font;
    }
  }
  Mix_SetSoundFonts(nullptr);
  if (usable.empty() && !fromVariable) {
    const char* fallback = Mix_GetSoundFonts();
    if (fallback && regularFileFault(fallback).empty()) usable = fallback;
  }
  if (usable.empty()) {
    std::fprintf(stderr,
                 "zelvo: no MIDI soundfont at %s (install timgm6mb-soundfont or set "
                 "SDL_SOUNDFONTS); playing without music\n",
                 looked.c_str());
    return false;
  }
  if (fromVariable) {
    for (const std::string& fault : unusable) {
      std::fprintf(stderr, "zelvo: %s (in SDL_SOUNDFONTS); not used\n", fault.c_str());
    }
  }
  // Only these, even where a hint would have the variable win over them.
  SDL_SetHintWithPriority("SDL_FORCE_SOUNDFONTS", "0", SDL_HINT_OVERRIDE);
  Mix_SetSoundFonts(usable.c_str());
  return true;
}

}  // namespace

bool prepareMusicSource() {
  Mix_Init(MIX_INIT_MID);  // the MIDI players are otherwise loaded with the first piece
  // A mixer that plays MIDI through the system's own synthesiser (Windows) needs no soundfont.
  if (!Mix_HasMusicDecoder("FLUIDSYNTH")) return Mix_HasMusicDecoder("NATIVEMIDI");
  return chooseSoundFont();
}
