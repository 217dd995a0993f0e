#include "media/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

namespace {

constexpr int kChannels = 16;
const char* const kSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back((value >> (8 * i)) & 0xFF);
}

// A RIFF/WAVE image of the samples, which the mixer converts to the device's format.
std::vector<std::uint8_t> wavImage(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) {
  std::vector<std::uint8_t> out;
  const int blockAlign = format.channels * format.bitsPerSample / 8;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  putLe(out, 36 + pcm.size(), 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLe(out, 16, 4);
  putLe(out, 1, 2);
  putLe(out, format.channels, 2);
  putLe(out, format.samplesPerSecond, 4);
  putLe(out, format.samplesPerSecond * blockAlign, 4);
  putLe(out, blockAlign, 2);
  putLe(out, format.bitsPerSample, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  putLe(out, pcm.size(), 4);
  out.insert(out.end(), pcm.begin(), pcm.end());
  return out;
}

}  // namespace

SdlAudio::~SdlAudio() { closeDevice(); }

bool SdlAudio::openDevice() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  if (std::filesystem::exists(kSoundFont)) Mix_SetSoundFonts(kSoundFont);
  open_ = true;
  return true;
}

void SdlAudio::closeDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [id, chunk] : effects_) Mix_FreeChunk(chunk);
  for (auto& [id, music] : music_) Mix_FreeMusic(music);
  effects_.clear();
  music_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

EffectId SdlAudio::createEffect(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) {
  if (!open_) return 0;
  const std::vector<std::uint8_t> image = wavImage(format, pcm);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), image.size()), 1);
  if (!chunk) return 0;
  const EffectId id = nextId_++;
  effects_[id] = chunk;
  return id;
}

void SdlAudio::playEffect(EffectId effect, bool loop) {
  auto it = effects_.find(effect);
  if (it == effects_.end()) return;
  // Each effect has a channel of its own, so playing it again restarts it.
  const int channel = static_cast<int>(effect % kChannels);
  Mix_HaltChannel(channel);
  Mix_PlayChannel(channel, it->second, loop ? -1 : 0);
}

void SdlAudio::stopEffect(EffectId effect) {
  if (effects_.count(effect)) Mix_HaltChannel(static_cast<int>(effect % kChannels));
}

void SdlAudio::releaseEffect(EffectId effect) {
  auto it = effects_.find(effect);
  if (it == effects_.end()) return;
  Mix_HaltChannel(static_cast<int>(effect % kChannels));
  Mix_FreeChunk(it->second);
  effects_.erase(it);
}

MusicId SdlAudio::loadMusic(const std::string& file) {
  if (!open_) return 0;
  Mix_Music* music = Mix_LoadMUS(file.c_str());
  if (!music) return 0;
  const MusicId id = nextId_++;
  music_[id] = music;
  return id;
}

void SdlAudio::playMusic(MusicId music) {
  auto it = music_.find(music);
  if (it == music_.end()) return;
  Mix_HaltMusic();
  Mix_PlayMusic(it->second, -1);
}

void SdlAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlAudio::releaseMusic(MusicId music) {
  auto it = music_.find(music);
  if (it == music_.end()) return;
  if (Mix_PlayingMusic()) Mix_HaltMusic();
  Mix_FreeMusic(it->second);
  music_.erase(it);
}
