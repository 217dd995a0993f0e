#pragma once
#include <array>

#include "game/pause_menu.h"
#include "media/input_device.h"

// The keys the program itself answers to, as presses: each reads true at the one reading at
// which its key went down.
class ProgramKeys {
 public:
  void read(const InputDevice& device) {
    for (int slot = 0; slot < kInputSlots; ++slot) {
      const bool down = device.keyDown(slot);
      pressed_[slot] = down && !held_[slot];
      held_[slot] = down;
    }
  }
  bool pressed(int slot) const { return pressed_[slot]; }
  bool pause() const { return pressed_[SLOT_PAUSE] || pressed_[SLOT_ENTER]; }
  MenuKeys menu() const {
    return {.up = pressed_[SLOT_UP],
            .down = pressed_[SLOT_DOWN],
            .left = pressed_[SLOT_LEFT],
            .right = pressed_[SLOT_RIGHT],
            .confirm = pressed_[SLOT_B1] || pressed_[SLOT_ENTER],
            .back = pressed_[SLOT_B2] || pressed_[SLOT_BACK]};
  }

 private:
  std::array<bool, kInputSlots> held_{};
  std::array<bool, kInputSlots> pressed_{};
};
