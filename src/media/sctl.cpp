#include "media/sctl.h"

#include <algorithm>
#include <fstream>

#include "app/game.h"
#include "media/wave_file.h"

namespace {

const char* const kEffectFiles[kEffectSlots] = {"damage.wav", "deth.wav", "shoot.wav", "swing.wav"};

}  // namespace

bool SCtl::init() {
  effects_ = {};
  open_ = game_.platform.audio.openDevice();
  if (!open_) return false;
  for (int slot = 0; slot < kEffectSlots; ++slot) loadWave(slot, kEffectFiles[slot]);
  return true;
}

bool SCtl::loadWave(int slot, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    game_.showMessage("ファイルオープンに失敗しました");
    return false;
  }
  // In one read: byte by byte, the sounds alone took most of a game's start-up.
  in.seekg(0, std::ios::end);
  std::vector<std::uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const std::optional<WaveData> wave = decodeWave(bytes);
  if (!wave) return false;
  effects_[slot] = game_.platform.audio.createEffect(wave->format, wave->pcm);
  return effects_[slot] != 0;
}

EffectId SCtl::effectOf(int slot) const {
  return slot >= 0 && slot < kEffectSlots ? effects_[slot] : 0;
}

void SCtl::play(int slot) {
  if (const EffectId effect = effectOf(slot)) game_.platform.audio.playEffect(effect, false);
}

void SCtl::playLoop(int slot) {
  if (const EffectId effect = effectOf(slot)) game_.platform.audio.playEffect(effect, true);
}

void SCtl::stop(int slot) {
  if (const EffectId effect = effectOf(slot)) game_.platform.audio.stopEffect(effect);
}

void SCtl::stopAll() {
  for (int slot = 0; slot < kEffectSlots; ++slot) stop(slot);
}

void SCtl::release() {
  for (EffectId& effect : effects_) {
    if (effect != 0) game_.platform.audio.releaseEffect(effect);
    effect = 0;
  }
  if (!open_) return;
  game_.platform.audio.closeDevice();
  open_ = false;
}
