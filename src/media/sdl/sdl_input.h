#pragma once
#include <SDL.h>

#include "media/input_device.h"

// The input seam on SDL: keyboard state and the first joystick.
class SdlInput : public InputDevice {
 public:
  ~SdlInput() override;
  void nextFrame() override {}
  bool keyDown(int slot) const override;
  ControllerOpen openController() override;
  // Reads the joystick anew; an unplugged one is replaced by the first joystick attached.
  bool pollController() override;
  int axisX() const override;
  int axisY() const override;
  bool buttonDown(int number) const override;

 private:
  bool subsystemOpen_ = false;
  SDL_Joystick* joystick_ = nullptr;
};
