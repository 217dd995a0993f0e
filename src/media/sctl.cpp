#include "media/sctl.h"

#include "app/game.h"

bool SCtl::init() {
  open_ = game_.platform.audio.openDevice();
  return open_;
}

void SCtl::play(int slot) {
  if (slot < 0 || slot >= 4 || effects_[slot] == 0) return;
  game_.platform.audio.playEffect(effects_[slot], false);
}

void SCtl::release() {
  if (!open_) return;
  game_.platform.audio.closeDevice();
  open_ = false;
}
