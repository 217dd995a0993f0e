/*
 * Numbers each piece that passes the MIDI check from 1; 0 means refused.
 */
#include "media/unheard_music.h"

#include "media/midi_check.h"

MusicId UnheardMusic::loadMusic(const std::string& file) {
  std::vector<std::uint8_t> bytes;
  return readPlayableMidi(file, bytes) ? nextId_++ : 0;
}
