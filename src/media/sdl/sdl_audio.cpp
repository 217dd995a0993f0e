/*
 * Drives SDL_mixer for effects and music. The device is reference counted by openDevice and
 * closeDevice. Every call that may wait for the audio thread goes through guarded, which reports a
 * stuck thread once on stderr and from then on answers false. Effect and music ids share one
 * counter. Music prefers a rendering tagged with the MIDI bytes' contents name and otherwise is
 * synthesised when a sound font was prepared. Released pieces wait in retired_ before being freed.
 */
#include "media/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/file_reader.h"
#include "media/midi_check.h"
#include "media/rendered_music.h"
#include "media/sdl/sdl_music_source.h"
#include "media/wave_file.h"

namespace {

// How long a call may wait for the audio thread: one buffer takes milliseconds.
constexpr std::chrono::seconds kAudioPatience{5};

// Writes the value low byte first: 0x1234 in two bytes gives 0x34, then 0x12.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back((value >> (8 * i)) & 0xFF);
}

// A RIFF/WAVE image of the samples, which the mixer converts to the device's format. The format
// is within the effect limits, so no size here comes near 32 bits.
std::vector<std::uint8_t> wavImage(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) {
  std::vector<std::uint8_t> out;
  // For 2 channels of 16 bits, 2 * 16 / 8 = 4 bytes per frame. At 22050 samples per second the
  // byte rate is then 88200.
  const std::uint32_t blockAlign = format.channels * format.bitsPerSample / 8;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts what follows it: 4 for "WAVE", 24 for the fmt chunk and 8 for the data
  // header make 36, plus the samples.
  putLe(out, 36 + pcm.size(), 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLe(out, 16, 4);
  // Format tag 1 is plain PCM.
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

SdlAudio::SdlAudio() : guard_(kAudioPatience) {}

SdlAudio::~SdlAudio() {
  // Forcing users_ to 1 makes closeDevice's single decrement close the device, whatever number of
  // opens remain.
  if (users_ == 0) return;
  users_ = 1;
  closeDevice();
}

bool SdlAudio::openDevice() {
  return openDeviceAt(kRate);
}

bool SdlAudio::openDeviceAt(int rate) {
  // Later opens only count, and the rate of the first open stays.
  if (users_ > 0) {
    ++users_;
    return true;
  }
  // Once the guard is stuck, the device is never opened again.
  if (stuck()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  soundFont_ = prepareMusicSource();
  users_ = 1;
  return true;
}

bool SdlAudio::stuck() const {
  return guard_.stuck();
}

bool SdlAudio::guarded(std::function<void()> call) {
  if (guard_.run(std::move(call))) return true;
  // The message is printed once. It names the last piece played, or "audio" when none was.
  if (!toldStuck_) {
    std::fprintf(stderr,
                 "zelvo: %s: the synthesiser has not finished a buffer in %lld s; the game plays "
                 "on without sound\n",
                 pieceFile_.empty() ? "audio" : pieceFile_.c_str(),
                 static_cast<long long>(kAudioPatience.count()));
    toldStuck_ = true;
  }
  return false;
}

void SdlAudio::closeDevice() {
  if (users_ == 0 || --users_ > 0) return;
  // Retired pieces get fresh ids in music_ so that the one guarded call frees them with the rest.
  for (Music& piece : retired_) music_.emplace(nextId_++, std::move(piece));  // freed with the rest
  retired_.clear();
  playing_ = 0;
  // The call owns what it frees, since it may finish after giving up on it. A stuck audio
  // thread holds the device: it is then left as it is, for the process to end.
  guarded([effects = std::move(effects_), music = std::move(music_)] {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (const auto& [id, effect] : effects) Mix_FreeChunk(effect.chunk);
    for (const auto& [id, piece] : music) Mix_FreeMusic(piece.music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  });
  // The moved-from maps are valid but unspecified, so they are cleared here.
  effects_.clear();
  music_.clear();
}

int SdlAudio::freeChannel() {
  // Picks the lowest channel no effect uses: with effects on 0 and 2 it picks 1, and it grows the
  // mixer's channels when needed.
  std::set<int> used;
  for (const auto& [id, effect] : effects_) used.insert(effect.channel);
  int channel = 0;
  while (used.count(channel)) ++channel;
  guarded([channel] {
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
  });
  return channel;
}

EffectId SdlAudio::createEffect(const PcmFormat& format, const std::vector<std::uint8_t>& pcm) {
  // Refused while the device is closed, once stuck, or when the format is outside the effect
  // limits.
  if (users_ == 0 || stuck() || !effectFormatFault(format, pcm.size()).empty()) return 0;
  const std::vector<std::uint8_t> image = wavImage(format, pcm);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), image.size()), 1);
  if (!chunk) return 0;
  Mix_VolumeChunk(chunk, kEffectVolume);
  const EffectId id = nextId_++;
  // Each effect gets a channel of its own, so playing one halts only itself.
  effects_[id] = {chunk, freeChannel()};
  return id;
}

void SdlAudio::playEffect(EffectId effect, bool loop) {
  auto it = effects_.find(effect);
  if (it == effects_.end()) return;
  // The effect and the volume are copied into the call, which runs on the guard's thread.
  const Effect played = it->second;
  const int volume = effectsVolume_;
  guarded([played, loop, volume] {
    // Halting first restarts an effect that is already sounding.
    Mix_HaltChannel(played.channel);
    Mix_Volume(played.channel, volume);
    Mix_PlayChannel(played.channel, played.chunk, loop ? -1 : 0);
  });
}

void SdlAudio::setVolumes(int music, int effects) {
  constexpr int kSteps = 10;
  // Volumes come in steps from 0 to 10: an effects level of 5 gives 128 * 5 / 10 = 64.
  effectsVolume_ = MIX_MAX_VOLUME * effects / kSteps;
  musicVolume_ = kMusicVolume * music / kSteps;
  // The volumes are kept while the device is closed, and playEffect and playMusic apply them
  // later.
  if (users_ == 0) return;
  std::vector<int> channels;
  for (const auto& [id, effect] : effects_) channels.push_back(effect.channel);
  const int volume = effectsVolume_;
  const int musicVolume = musicVolume_;
  guarded([musicVolume, channels, volume] {
    Mix_VolumeMusic(musicVolume);
    for (int channel : channels) Mix_Volume(channel, volume);
  });
}

void SdlAudio::hold(bool held) {
  if (users_ == 0) return;
  guarded([held] {
    if (held) {
      Mix_PauseMusic();
      // -1 pauses every channel.
      Mix_Pause(-1);
    } else {
      Mix_ResumeMusic();
      Mix_Resume(-1);
    }
  });
}

void SdlAudio::playSample() {
  if (!effects_.empty()) playEffect(effects_.begin()->first, false);
}

void SdlAudio::stopEffect(EffectId effect) {
  auto it = effects_.find(effect);
  if (it == effects_.end()) return;
  const int channel = it->second.channel;
  guarded([channel] { Mix_HaltChannel(channel); });
}

void SdlAudio::releaseEffect(EffectId effect) {
  auto it = effects_.find(effect);
  if (it == effects_.end()) return;
  const Effect released = it->second;
  // The id is forgotten before the guarded call, so it is gone even if that call never runs.
  effects_.erase(it);
  guarded([released] {
    Mix_HaltChannel(released.channel);
    Mix_FreeChunk(released.chunk);
  });
}

MusicId SdlAudio::loadMusic(const std::string& file) {
  if (users_ == 0 || stuck()) return 0;
  std::vector<std::uint8_t> midi;
  if (!readPlayableMidi(file, midi)) return 0;
  Music piece;
  // The rendering must carry the contents name of these checked MIDI bytes.
  if (auto rendering = renderingOf(file, midi)) {
    piece.bytes = std::move(*rendering);
    // The bytes live in the Music beside the Mix_Music that reads from them.
    piece.music = Mix_LoadMUS_RW(
        SDL_RWFromConstMem(piece.bytes.data(), static_cast<int>(piece.bytes.size())), 1);
    if (!piece.music) {
      std::fprintf(stderr, "zelvo: %s: %s; synthesising %s instead\n",
                   renderingFileOf(file).c_str(), Mix_GetError(), file.c_str());
    }
  }
  if (!piece.music) {
    // Without a sound font there is no synthesis, so the piece gets no id.
    if (!soundFont_) return 0;
    // The checked bytes themselves, not the file opened again by name.
    piece.bytes = std::move(midi);
    piece.music = Mix_LoadMUSType_RW(
        SDL_RWFromConstMem(piece.bytes.data(), static_cast<int>(piece.bytes.size())), MUS_MID, 1);
  }
  if (!piece.music) {
    std::fprintf(stderr, "zelvo: %s: %s\n", file.c_str(), Mix_GetError());
    return 0;
  }
  piece.file = file;
  const MusicId id = nextId_++;
  music_[id] = std::move(piece);
  return id;
}

void SdlAudio::playMusic(MusicId music) {
  if (users_ == 0) return;
  auto it = music_.find(music);
  // An unknown id still halts the music and leaves playing_ at 0.
  Mix_Music* piece = it == music_.end() ? nullptr : it->second.music;
  // pieceFile_ names the piece in the stuck message.
  if (piece) pieceFile_ = it->second.file;
  playing_ = piece ? music : 0;
  const int volume = musicVolume_;
  guarded([piece, volume] {
    Mix_HaltMusic();
    if (!piece) return;
    Mix_VolumeMusic(volume);
    Mix_PlayMusic(piece, -1);
  });
}

void SdlAudio::stopMusic() {
  // playing_ is cleared even while the device is closed.
  if (users_ > 0) guarded([] { Mix_HaltMusic(); });
  playing_ = 0;
}

void SdlAudio::releaseMusic(MusicId music) {
  auto it = music_.find(music);
  if (it == music_.end()) return;
  // A piece that is playing is stopped before it is retired.
  if (playing_ == music) stopMusic();
  retired_.push_back(std::move(it->second));
  music_.erase(it);
  // The two most recently released pieces stay unfreed. Releasing A, B and then C frees A.
  constexpr std::size_t kRetiredKept = 2;
  if (retired_.size() <= kRetiredKept) return;
  Mix_Music* piece = retired_.front().music;
  // Freed on the guard's thread, the bytes must outlive the call, which may never end.
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(retired_.front().bytes));
  // The oldest piece is freed on the guard's thread, with its bytes held by the call.
  retired_.pop_front();
  guarded([piece, bytes] { Mix_FreeMusic(piece); });
}
