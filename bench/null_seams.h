/*
 * Video, audio and input that do no work: textures get fresh ids, effects and music share an id,
 * screenshots report success, and no key, button or axis is ever down.
 */
#pragma once
#include "app/game.h"

// Seams that do nothing, so the benchmark measures the game's own work.
class NullVideo : public Video {
 public:
  // Ids count up from 1 so that each loaded texture stays distinct, with a fixed 64 and 64 and no
  // picture read.
  LoadedTexture loadTexture(const std::string&) override { return {next_++, 64, 64}; }
  void releaseTexture(TextureId) override {}
  void beginFrame() override {}
  void draw(const SpriteDraw&) override {}
  void present() override {}
  bool saveScreenshot(const std::string&) override { return true; }

 private:
  TextureId next_ = 1;
};

class NullAudio : public Audio {
 public:
  bool openDevice() override { return true; }
  void closeDevice() override {}
  // Every effect and every piece of music gets id 1; since releasing does nothing, the shared id
  // does no harm.
  EffectId createEffect(const PcmFormat&, const std::vector<std::uint8_t>&) override { return 1; }
  void playEffect(EffectId, bool) override {}
  void stopEffect(EffectId) override {}
  void releaseEffect(EffectId) override {}
  MusicId loadMusic(const std::string&) override { return 1; }
  void playMusic(MusicId) override {}
  void stopMusic() override {}
  void releaseMusic(MusicId) override {}
};

class NoKeys : public InputDevice {
 public:
  void nextFrame() override {}
  bool keyDown(int) const override { return false; }
  // Reports no controller and zero on both axes, so no input of any kind ever reaches the game.
  ControllerOpen openController() override { return ControllerOpen::NoController; }
  int axisX() const override { return 0; }
  int axisY() const override { return 0; }
  bool buttonDown(int) const override { return false; }
};
