#pragma once
#include <array>
#include <string>

#include "core/dialogs.h"
#include "media/audio.h"

enum EffectSlot { EFFECT_DAMAGE = 0, EFFECT_DETH = 1, EFFECT_SHOOT = 2, EFFECT_SWING = 3 };
inline constexpr int kEffectSlots = 4;

// The four sound-effect slots; each sounds on its own, and playing one again restarts it.
class SCtl {
 public:
  SCtl(Audio& audio, Dialogs& dialogs) : audio_(audio), dialogs_(dialogs) {}
  // False when the audio device cannot be opened; a file that fails only silences its slot.
  bool init();
  void play(int slot);
  void playLoop(int slot);
  void stop(int slot);
  void stopAll();
  void release();

 private:
  bool loadWave(int slot, const std::string& file);
  EffectId effectOf(int slot) const;

  Audio& audio_;
  Dialogs& dialogs_;
  bool open_ = false;
  std::array<EffectId, kEffectSlots> effects_{};
};
