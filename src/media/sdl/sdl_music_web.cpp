#include <cstdio>

#include "media/sdl/sdl_music_source.h"

void prepareMusicSource() {}

// Each MIDI piece was rendered to an Ogg Vorbis loop of the same name.
Mix_Music* openMusicFile(const std::string& midiFile) {
  const std::string loop = midiFile.substr(0, midiFile.rfind('.')) + ".ogg";
  Mix_Music* music = Mix_LoadMUS(loop.c_str());
  if (!music) std::fprintf(stderr, "zelvo: %s: %s\n", loop.c_str(), Mix_GetError());
  return music;
}
