#pragma once
#include <SDL_mixer.h>

#include <map>

#include "media/audio.h"

// The audio seam on SDL2_mixer; MIDI plays from its rendering when the data folder has one,
// else through FluidSynth. Each effect has a mixer
// channel of its own, so effects never cut each other off.
class SdlAudio : public Audio {
 public:
  ~SdlAudio() override;
  static constexpr int kRate = 44100;
  bool openDevice() override;
  // Tools that only compare renderings may mix at a lower rate, which costs less.
  bool openDeviceAt(int rate);
  void closeDevice() override;
  EffectId createEffect(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) override;
  void playEffect(EffectId effect, bool loop) override;
  void stopEffect(EffectId effect) override;
  void releaseEffect(EffectId effect) override;
  MusicId loadMusic(const std::string& file) override;
  void playMusic(MusicId music) override;
  void stopMusic() override;
  void releaseMusic(MusicId music) override;

  // Volumes from 0 (silent) to 10 (as made); an effect takes its volume as it starts.
  void setVolumes(int music, int effects);
  // Holds the music and the sounding effects where they are; false lets them go on.
  void hold(bool held);
  // Plays one effect once, so that a player hears the effects volume being set.
  void playSample();

 private:
  struct Effect {
    Mix_Chunk* chunk = nullptr;
    int channel = 0;
  };

  // A piece: the mixer's music and, for a rendering, the bytes it plays from.
  struct Piece {
    Mix_Music* music = nullptr;
    std::vector<std::uint8_t> rendering;
  };

  int freeChannel();

  int users_ = 0;
  std::map<EffectId, Effect> effects_;
  std::map<MusicId, Piece> music_;
  std::uint32_t nextId_ = 1;
  int effectsVolume_ = MIX_MAX_VOLUME;
};
