#pragma once
#include "media/audio.h"

// The eight background pieces; a piece's index is its music number. A piece is loaded when
// it is played and released when another one is, so one synthesiser lives at a time. A piece
// that fails to load plays nothing under its number.
class MusicPlayer {
 public:
  explicit MusicPlayer(Audio& audio) : audio_(audio) {}
  void init();
  // Stops what plays and loops piece `number` from its start; a number past the eight pieces
  // changes nothing.
  void play(int number);
  void stop();
  void release();

 private:
  void unload();

  Audio& audio_;
  bool ready_ = false;  // between init and release
  bool open_ = false;
  int loadedNumber_ = -1;  // the piece held in `loaded_` (0 there when it failed to load)
  MusicId loaded_ = 0;
};
