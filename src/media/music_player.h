#pragma once
#include <vector>

#include "media/audio.h"

// The eight background pieces; a piece's index is its music number. A piece that failed to
// load keeps its number and plays nothing.
class MusicPlayer {
 public:
  explicit MusicPlayer(Audio& audio) : audio_(audio) {}
  void init();
  // Stops what plays and loops piece `number` from its start; a number past the loaded pieces
  // changes nothing.
  void play(int number);
  void stop();
  void release();

 private:
  Audio& audio_;
  bool open_ = false;
  std::vector<MusicId> pieces_;
};
