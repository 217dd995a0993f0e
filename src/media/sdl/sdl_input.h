#pragma once
#include <SDL.h>

#include <array>
#include <deque>
#include <string>

#include "media/input_device.h"

// The input seam on SDL: the keyboard's key events and the first joystick, and the first
// game controller SDL knows the layout of (its mapping database, SDL_GAMECONTROLLERCONFIG and
// gamecontrollerdb.txt in the player's config folder): its D-pad and left stick, south, west,
// east and north buttons and Start read as the arrows, Z, X, C, V and pause. A controller
// plugged in while the game runs is taken at once.
class SdlInput : public InputDevice {
 public:
  ~SdlInput() override;
  // Every window event goes through here before the frame's reading is taken.
  void handleEvent(const SDL_Event& event);
  // Each reading takes at most one change of a key, the oldest not yet seen: a key that went
  // down and up again since the last reading reads down for this frame and up for the next,
  // so no tap is lost however slow a frame.
  void nextFrame() override;
  bool keyDown(int slot) const override;
  std::string keyPressedName() const override { return pressedName_; }
  // The keys of the eight game slots and pause, by SDL's key names; a name SDL does not know
  // keeps the slot's key.
  void setKeys(const std::array<std::string, kKeySlots + 1>& names);
  static bool knownKeyName(const std::string& name);
  // A controller button that went down at this reading, by its raw number; -1 when none did.
  int buttonPressed() const { return buttonPressed_; }
  ControllerOpen openController() override;
  // Reads the joystick anew; an unplugged one is replaced by the first joystick attached.
  bool pollController() override;
  int axisX() const override;
  int axisY() const override;
  bool buttonDown(int number) const override;
  bool mappedPad() const override { return pad_ != nullptr; }

 private:
  struct KeyTrack {
    std::deque<bool> changes;  // down or up, in the order the events came, not yet read
    bool reading = false;      // what this frame sees
  };

  void openPad(int deviceIndex);
  bool padDown(int slot) const;

  KeyTrack keys_[kInputSlots];
  SDL_GameController* pad_ = nullptr;
  std::array<bool, kInputSlots> padReading_{};
  std::array<SDL_Scancode, kInputSlots> scancodes_ = {
      SDL_SCANCODE_UP, SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT,     SDL_SCANCODE_RIGHT,
      SDL_SCANCODE_Z,  SDL_SCANCODE_X,      SDL_SCANCODE_C,        SDL_SCANCODE_V,
      SDL_SCANCODE_P,  SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSPACE};
  std::deque<std::string> pressedNames_;  // keys that went down, not yet read
  std::string pressedName_;
  std::deque<int> pressedButtons_;
  int buttonPressed_ = -1;
  bool subsystemOpen_ = false;
  SDL_Joystick* joystick_ = nullptr;
};
