#pragma once
#include <cstdint>
#include <string>
#include <vector>

using EffectId = std::uint32_t;  // 0 is "no effect"
using MusicId = std::uint32_t;   // 0 is "no music"

struct PcmFormat {
  int channels = 1;
  int samplesPerSecond = 22050;
  int bitsPerSample = 16;
};

// The audio seam: effect buffers and music pieces.
class Audio {
 public:
  virtual ~Audio() = default;
  // The effects and the music each open the device for themselves; every successful open is
  // matched by one close, and the device stays open until the last close.
  virtual bool openDevice() = 0;
  virtual void closeDevice() = 0;
  // Keeps a copy of the samples, played in their own format; 0 when they cannot be played.
  virtual EffectId createEffect(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) = 0;
  // Restarts the effect from its first sample; effects sound independently of each other.
  virtual void playEffect(EffectId effect, bool loop) = 0;
  virtual void stopEffect(EffectId effect) = 0;
  virtual void releaseEffect(EffectId effect) = 0;
  // 0 when the file cannot be loaded.
  virtual MusicId loadMusic(const std::string& file) = 0;
  // Stops whatever music plays and plays this piece from its start, looping without end.
  virtual void playMusic(MusicId music) = 0;
  virtual void stopMusic() = 0;
  virtual void releaseMusic(MusicId music) = 0;
};
