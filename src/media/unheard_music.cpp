#include "media/unheard_music.h"

#include "media/midi_check.h"

MusicId UnheardMusic::loadMusic(const std::string& file) {
  return playableMidiFile(file) ? nextId_++ : 0;
}
