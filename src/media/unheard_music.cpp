#include "media/unheard_music.h"

#include <cstring>
#include <fstream>

MusicId UnheardMusic::loadMusic(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char header[4] = {};
  if (!in.read(header, sizeof(header)) || std::memcmp(header, "MThd", sizeof(header)) != 0) {
    return 0;
  }
  return nextId_++;
}
