#pragma once
#include <cstdint>

#include "media/input_device.h"

// Keys given as one bit a key slot, with no game controller: input scripts and searches.
class KeyBitsInput : public InputDevice {
 public:
  bool keyDown(int slot) const override { return (keys_ >> slot) & 1; }
  ControllerOpen openController() override { return ControllerOpen::NoController; }
  int axisX() const override { return 0; }
  int axisY() const override { return 0; }
  bool buttonDown(int) const override { return false; }

 protected:
  std::uint16_t keys_ = 0;  // game keys in the low byte, the program's above
};
