#pragma once
#include <SDL_mixer.h>

#include <map>

#include "media/audio.h"

// The audio seam on SDL2_mixer; MIDI plays through FluidSynth.
class SdlAudio : public Audio {
 public:
  ~SdlAudio() override;
  bool openDevice() override;
  void closeDevice() override;
  EffectId createEffect(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) override;
  void playEffect(EffectId effect, bool loop) override;
  void stopEffect(EffectId effect) override;
  void releaseEffect(EffectId effect) override;
  MusicId loadMusic(const std::string& file) override;
  void playMusic(MusicId music) override;
  void stopMusic() override;
  void releaseMusic(MusicId music) override;

 private:
  bool open_ = false;
  std::map<EffectId, Mix_Chunk*> effects_;
  std::map<MusicId, Mix_Music*> music_;
  std::uint32_t nextId_ = 1;
};
