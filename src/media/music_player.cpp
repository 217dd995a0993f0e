#include "media/music_player.h"

void MusicPlayer::init() {}

void MusicPlayer::play(int number) {
  if (number < 0 || number >= static_cast<int>(pieces_.size())) return;
  audio_.playMusic(pieces_[number]);
}

void MusicPlayer::stop() { audio_.stopMusic(); }

void MusicPlayer::release() {}
