#pragma once
#include "media/audio.h"

// A headless run's audio: effects go to the device as usual, but nobody hears the music, so
// a piece is only checked, as the synthesiser's loader checks it, and never synthesised.
class UnheardMusic : public Audio {
 public:
  explicit UnheardMusic(Audio& effects) : effects_(effects) {}
  bool openDevice() override { return effects_.openDevice(); }
  void closeDevice() override { effects_.closeDevice(); }
  EffectId createEffect(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) override {
    return effects_.createEffect(format, pcm);
  }
  void playEffect(EffectId effect, bool loop) override { effects_.playEffect(effect, loop); }
  void stopEffect(EffectId effect) override { effects_.stopEffect(effect); }
  void releaseEffect(EffectId effect) override { effects_.releaseEffect(effect); }
  MusicId loadMusic(const std::string& file) override;
  void playMusic(MusicId) override {}
  void stopMusic() override {}
  void releaseMusic(MusicId) override {}

 private:
  Audio& effects_;
  MusicId nextId_ = 1;
};
