#pragma once
#include <array>

#include "media/audio.h"

class Game;

enum EffectSlot { EFFECT_DAMAGE = 0, EFFECT_DETH = 1, EFFECT_SHOOT = 2, EFFECT_SWING = 3 };

// The four sound-effect slots.
class SCtl {
 public:
  explicit SCtl(Game& game) : game_(game) {}
  bool init();
  void play(int slot);
  void release();

 private:
  Game& game_;
  bool open_ = false;
  std::array<EffectId, 4> effects_{};
};
