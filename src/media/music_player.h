#pragma once
#include <vector>

#include "media/audio.h"

// The eight background pieces; a piece's index is its music number.
class MusicPlayer {
 public:
  explicit MusicPlayer(Audio& audio) : audio_(audio) {}
  void init();
  void play(int number);
  void stop();
  void release();

 private:
  Audio& audio_;
  std::vector<MusicId> pieces_;
};
