#pragma once
#include <SDL.h>

#include <deque>

#include "media/input_device.h"

// The input seam on SDL: the keyboard's key events and the first joystick.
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
  ControllerOpen openController() override;
  // Reads the joystick anew; an unplugged one is replaced by the first joystick attached.
  bool pollController() override;
  int axisX() const override;
  int axisY() const override;
  bool buttonDown(int number) const override;

 private:
  struct KeyTrack {
    std::deque<bool> changes;  // down or up, in the order the events came, not yet read
    bool reading = false;      // what this frame sees
  };

  KeyTrack keys_[kKeySlots];
  bool subsystemOpen_ = false;
  SDL_Joystick* joystick_ = nullptr;
};
