/*
 * Loads four sound effects from fixed wave files into slots at init, then plays, loops or stops
 * them by slot number through the audio layer. A file that cannot be read, decoded or taken by the
 * mixer leaves its slot at 0, which every call on that slot skips. The reason for each such
 * failure goes to stderr. release frees every effect before closing the device.
 */
#include "media/sctl.h"

#include <cstdio>

#include "core/file_limits.h"
#include "core/file_reader.h"
#include "media/wave_file.h"

namespace {

const char* const kEffectFiles[kEffectSlots] = {"damage.wav", "deth.wav", "shoot.wav", "swing.wav"};

void reportRefused(const std::string& file, const std::string& reason) {
  std::fprintf(stderr, "zelvo: %s: %s; this effect stays silent\n", file.c_str(), reason.c_str());
}

}  // namespace

bool SCtl::init() {
  effects_ = {};
  open_ = audio_.openDevice();
  if (!open_) return false;
  for (int slot = 0; slot < kEffectSlots; ++slot) loadWave(slot, kEffectFiles[slot]);
  return true;
}

bool SCtl::loadWave(int slot, const std::string& file) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  const FileRead read = readFileBytes(file, kLargestWaveFile, bytes, reason);
  if (read != FileRead::Read) {
    reportRefused(file, reason);
    // Only a CannotOpen result also shows a dialog. Other read failures go to stderr alone.
    if (read == FileRead::CannotOpen) dialogs_.show("ファイルオープンに失敗しました");
    return false;
  }
  const std::optional<WaveData> wave = decodeWave(bytes, reason);
  if (!wave) {
    reportRefused(file, reason);
    return false;
  }
  effects_[slot] = audio_.createEffect(wave->format, wave->pcm);
  if (effects_[slot] == 0) reportRefused(file, "the mixer cannot play it");
  return effects_[slot] != 0;
}

EffectId SCtl::effectOf(int slot) const {
  // A slot out of range answers 0, like an empty slot, so the callers do nothing.
  return slot >= 0 && slot < kEffectSlots ? effects_[slot] : 0;
}

void SCtl::play(int slot) {
  if (const EffectId effect = effectOf(slot)) audio_.playEffect(effect, false);
}

void SCtl::playLoop(int slot) {
  if (const EffectId effect = effectOf(slot)) audio_.playEffect(effect, true);
}

void SCtl::stop(int slot) {
  if (const EffectId effect = effectOf(slot)) audio_.stopEffect(effect);
}

void SCtl::stopAll() {
  for (int slot = 0; slot < kEffectSlots; ++slot) stop(slot);
}

void SCtl::release() {
  for (EffectId& effect : effects_) {
    if (effect != 0) audio_.releaseEffect(effect);
    effect = 0;
  }
  if (!open_) return;
  audio_.closeDevice();
  open_ = false;
}
