/*
 * Plays the eight MIDI pieces by number through the audio layer and holds at most one loaded. A
 * new number unloads the held piece before loading its own. The same number plays the held piece
 * again without reloading it. init must come first. release stops the music, frees the piece and
 * closes the device.
 */
#include "media/music_player.h"

namespace {

const char* const kMusicFiles[] = {"stage1.mid", "stage2.mid", "stage3.mid", "boss1.mid",
                                   "boss2.mid",  "boss3.mid",  "title.mid",  "end.mid"};
constexpr int kPieces = sizeof(kMusicFiles) / sizeof(kMusicFiles[0]);

}  // namespace

void MusicPlayer::init() {
  ready_ = true;
  open_ = audio_.openDevice();
}

void MusicPlayer::play(int number) {
  if (!ready_ || number < 0 || number >= kPieces) return;
  // loadedNumber_ is set even when loading fails, so a piece that failed is not retried until
  // another number is played.
  if (open_ && number != loadedNumber_) {
    unload();
    loaded_ = audio_.loadMusic(kMusicFiles[number]);
    loadedNumber_ = number;
  }
  // A failed or skipped load leaves loaded_ at 0, so the previous music is stopped rather than
  // left playing.
  if (loaded_ == 0) {
    audio_.stopMusic();
  } else {
    audio_.playMusic(loaded_);
  }
}

void MusicPlayer::stop() {
  if (open_) audio_.stopMusic();
}

void MusicPlayer::unload() {
  if (loaded_ != 0) audio_.releaseMusic(loaded_);
  loaded_ = 0;
  loadedNumber_ = -1;
}

void MusicPlayer::release() {
  ready_ = false;
  if (!open_) return;
  audio_.stopMusic();
  unload();
  audio_.closeDevice();
  open_ = false;
}
