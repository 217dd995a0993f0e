#pragma once
#include <cstdint>
#include <memory>

#include "core/clock.h"
#include "core/dialogs.h"
#include "media/audio.h"
#include "media/key_bits_input.h"
#include "media/video.h"
#include "world/game.h"
#include "world/game_state.h"

// A screen that decodes no picture and draws nothing: every file "loads" as a fresh id.
class BlankVideo : public Video {
 public:
  LoadedTexture loadTexture(const std::string&) override { return {next_++, 64, 64}; }
  void releaseTexture(TextureId) override {}
  void beginFrame() override {}
  void draw(const SpriteDraw&) override {}
  void present() override {}
  bool saveScreenshot(const std::string&) override { return false; }

 private:
  TextureId next_ = 1;
};

// Speakers that play nothing.
class SilentAudio : public Audio {
 public:
  bool openDevice() override { return true; }
  void closeDevice() override {}
  EffectId createEffect(const PcmFormat&, const std::vector<std::uint8_t>&) override { return 1; }
  void playEffect(EffectId, bool) override {}
  void stopEffect(EffectId) override {}
  void releaseEffect(EffectId) override {}
  MusicId loadMusic(const std::string&) override { return 1; }
  void playMusic(MusicId) override {}
  void stopMusic() override {}
  void releaseMusic(MusicId) override {}
};

// The keys held in the coming frame, one bit a key slot.
class HeldKeys : public KeyBitsInput {
 public:
  void nextFrame() override {}
  void hold(std::uint8_t keys) { keys_ = keys; }
};

// A whole game with logic only: no window, no sound, no pictures decoded or drawn, time from a
// virtual clock and keys given frame by frame. Its frames are those of `zelvo --headless` with the
// same epoch and keys, so tools can search for input scripts and save and restore the game
// as they go. It reads its data files from the current folder.
class LogicGame {
 public:
  explicit LogicGame(std::int64_t epoch);
  ~LogicGame();
  LogicGame(const LogicGame&) = delete;
  LogicGame& operator=(const LogicGame&) = delete;

  // Answers what the game's start-up answered; messages are kept in `dialogs`.
  bool start();
  // One frame with these keys held, in the order the program runs it.
  void step(std::uint8_t keys);

  GameState save() const { return saveGameState(*game, clock); }
  void restore(const GameState& state) { restoreGameState(*game, clock, state); }
  std::uint64_t hash() const { return hashGameState(*game, clock); }
  std::int64_t frame() const { return clock.frames(); }

  BlankVideo video;
  SilentAudio audio;
  HeldKeys input;
  VirtualClock clock;
  LoggedDialogs dialogs;
  std::unique_ptr<Game> game;
};
