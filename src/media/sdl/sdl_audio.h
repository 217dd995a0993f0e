#pragma once
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "media/audio.h"
#include "media/sdl/audio_guard.h"

// The audio seam on SDL2_mixer; MIDI plays from its rendering when the data folder has one,
// else through FluidSynth. Each effect has a mixer channel of its own, so effects never cut
// each other off. Every call that waits for the audio thread waits a bounded time: a
// synthesiser that hangs costs the sound, not the game.
class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  static constexpr int kRate = 44100;
  // Gains of the mix, of the mixer's 128, applied as pieces and effects are played (the files
  // keep their own level). Music and effects each peak near -3 dBFS on their own; lowered
  // alike, so that their balance stays, they leave headroom when they meet.
  static constexpr int kMusicVolume = 82;
  static constexpr int kEffectVolume = 82;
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
  // True once the audio thread has hung: the device can then never be closed, and the
  // program must end without closing it.
  bool stuck() const;

  // Volumes from 0 (silent) to 10 (as made); an effect takes its volume as it starts.
  void setVolumes(int music, int effects);
  // Holds the music and the sounding effects where they are; false lets them go on.
  void hold(bool held);
  // Plays one effect once, so that a player hears the effects volume being set.
  void playSample();

 private:
  struct Music {
    Mix_Music* music = nullptr;
    std::vector<std::uint8_t> bytes;  // what the mixer reads: the rendering, or the checked piece
    std::string file;
  };

  struct Effect {
    Mix_Chunk* chunk = nullptr;
    int channel = 0;
  };

  int freeChannel();
  // Runs a call that waits for the audio thread; false, said once on stderr, when it hung.
  bool guarded(std::function<void()> call);

  AudioGuard guard_;
  int users_ = 0;
  bool soundFont_ = false;
  bool toldStuck_ = false;
  std::string pieceFile_;  // the piece playing, for the message when the synthesiser hangs
  std::map<EffectId, Effect> effects_;
  std::map<MusicId, Music> music_;
  std::uint32_t nextId_ = 1;
  int effectsVolume_ = MIX_MAX_VOLUME;
  int musicVolume_ = kMusicVolume;
};
