#include "media/music_player.h"

namespace {

const char* const kMusicFiles[] = {"stage1.mid", "stage2.mid", "stage3.mid", "boss1.mid",
                                   "boss2.mid",  "boss3.mid",  "title.mid",  "end.mid"};

}  // namespace

void MusicPlayer::init() {
  open_ = audio_.openDevice();
  for (const char* file : kMusicFiles) pieces_.push_back(open_ ? audio_.loadMusic(file) : 0);
}

void MusicPlayer::play(int number) {
  if (number < 0 || number >= static_cast<int>(pieces_.size())) return;
  const MusicId piece = pieces_[number];
  if (piece == 0) {
    audio_.stopMusic();
  } else {
    audio_.playMusic(piece);
  }
}

void MusicPlayer::stop() {
  if (open_) audio_.stopMusic();
}

void MusicPlayer::release() {
  if (!open_) return;
  audio_.stopMusic();
  for (MusicId piece : pieces_) {
    if (piece != 0) audio_.releaseMusic(piece);
  }
  pieces_.clear();
  audio_.closeDevice();
  open_ = false;
}
