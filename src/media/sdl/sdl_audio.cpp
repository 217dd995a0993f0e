#include "media/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstdio>
#include <set>

#include "core/file_reader.h"
#include "media/midi_check.h"
#include "media/rendered_music.h"
#include "media/sdl/sdl_music_source.h"
#include "media/wave_file.h"

namespace {

void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back((value >> (8 * i)) & 0xFF);
}

// A RIFF/WAVE image of the samples, which the mixer converts to the device's format. The format
// is within the effect limits, so no size here comes near 32 bits.
std::vector<std::uint8_t> wavImage(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) {
  std::vector<std::uint8_t> out;
  const std::uint32_t blockAlign = format.channels * format.bitsPerSample / 8;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  putLe(out, 36 + pcm.size(), 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLe(out, 16, 4);
  putLe(out, 1, 2);
  putLe(out, format.channels, 2);
  putLe(out, format.samplesPerSecond, 4);
  putLe(out, static_cast<std::uint32_t>(format.samplesPerSecond) * blockAlign, 4);
  putLe(out, blockAlign, 2);
  putLe(out, format.bitsPerSample, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  putLe(out, pcm.size(), 4);
  out.insert(out.end(), pcm.begin(), pcm.end());
  return out;
}

}  // namespace

SdlAudio::~SdlAudio() {
  if (users_ == 0) return;
  users_ = 1;
  closeDevice();
}

bool SdlAudio::openDevice() {
  return openDeviceAt(kRate);
}

bool SdlAudio::openDeviceAt(int rate) {
  if (users_ > 0) {
    ++users_;
    return true;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  prepareMusicSource();
  users_ = 1;
  return true;
}

void SdlAudio::closeDevice() {
  if (users_ == 0 || --users_ > 0) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [id, effect] : effects_) Mix_FreeChunk(effect.chunk);
  for (auto& [id, piece] : music_) Mix_FreeMusic(piece.music);
  effects_.clear();
  music_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::freeChannel() {
  std::set<int> used;
  for (const auto& [id, effect] : effects_) used.insert(effect.channel);
  int channel = 0;
  while (used.count(channel)) ++channel;
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
  return channel;
}

EffectId SdlAudio::createEffect(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) {
  if (users_ == 0 || !effectFormatFault(format, pcm.size()).empty()) return 0;
  const std::vector<std::uint8_t> image = wavImage(format, pcm);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), image.size()), 1);
  if (!chunk) return 0;
  const EffectId id = nextId_++;
  effects_[id] = {chunk, freeChannel()};
  return id;
}

void SdlAudio::playEffect(EffectId effect, bool loop) {
  auto it = effects_.find(effect);
  if (it == effects_.end()) return;
  Mix_HaltChannel(it->second.channel);
  Mix_Volume(it->second.channel, effectsVolume_);
  Mix_PlayChannel(it->second.channel, it->second.chunk, loop ? -1 : 0);
}

void SdlAudio::setVolumes(int music, int effects) {
  constexpr int kSteps = 10;
  effectsVolume_ = MIX_MAX_VOLUME * effects / kSteps;
  if (users_ == 0) return;
  Mix_VolumeMusic(MIX_MAX_VOLUME * music / kSteps);
  for (const auto& [id, effect] : effects_) Mix_Volume(effect.channel, effectsVolume_);
}

void SdlAudio::hold(bool held) {
  if (users_ == 0) return;
  if (held) {
    Mix_PauseMusic();
    Mix_Pause(-1);
  } else {
    Mix_ResumeMusic();
    Mix_Resume(-1);
  }
}

void SdlAudio::playSample() {
  if (!effects_.empty()) playEffect(effects_.begin()->first, false);
}

void SdlAudio::stopEffect(EffectId effect) {
  auto it = effects_.find(effect);
  if (it != effects_.end()) Mix_HaltChannel(it->second.channel);
}

void SdlAudio::releaseEffect(EffectId effect) {
  auto it = effects_.find(effect);
  if (it == effects_.end()) return;
  Mix_HaltChannel(it->second.channel);
  Mix_FreeChunk(it->second.chunk);
  effects_.erase(it);
}

MusicId SdlAudio::loadMusic(const std::string& file) {
  if (users_ == 0 || !playableMidiFile(file)) return 0;
  Piece piece;
  std::vector<std::uint8_t> midi;
  std::string reason;
  if (readFileBytes(file, kLargestMidiFile, midi, reason) == FileRead::Read) {
    if (auto rendering = renderingOf(file, midi)) {
      piece.rendering = std::move(*rendering);
      piece.music = Mix_LoadMUS_RW(
          SDL_RWFromConstMem(piece.rendering.data(), static_cast<int>(piece.rendering.size())), 1);
      if (!piece.music) {
        std::fprintf(stderr, "zelvo: %s: %s; synthesising %s instead\n",
                     renderingFileOf(file).c_str(), Mix_GetError(), file.c_str());
        piece.rendering.clear();
      }
    }
  }
  if (!piece.music) piece.music = Mix_LoadMUS(file.c_str());
  if (!piece.music) {
    std::fprintf(stderr, "zelvo: %s: %s\n", file.c_str(), Mix_GetError());
    return 0;
  }
  const MusicId id = nextId_++;
  music_[id] = std::move(piece);
  return id;
}

void SdlAudio::playMusic(MusicId music) {
  if (users_ == 0) return;
  Mix_HaltMusic();
  auto it = music_.find(music);
  if (it != music_.end()) Mix_PlayMusic(it->second.music, -1);
}

void SdlAudio::stopMusic() {
  if (users_ > 0) Mix_HaltMusic();
}

void SdlAudio::releaseMusic(MusicId music) {
  auto it = music_.find(music);
  if (it == music_.end()) return;
  Mix_FreeMusic(it->second.music);
  music_.erase(it);
}
