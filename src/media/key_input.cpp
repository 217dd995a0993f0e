#include "media/key_input.h"

#include "app/dialogs.h"
#include "media/input_device.h"

bool KeyInput::initController() { return false; }

KeyStates KeyInput::readKeys() {
  for (int slot = 0; slot < kKeySlots; ++slot) {
    const bool down = device_.keyDown(slot);
    KeyState& key = keys[slot];
    if (down) {
      key = key == KEY_UP ? KEY_PRESSED : KEY_HELD;
    } else {
      key = (key == KEY_PRESSED || key == KEY_HELD) ? KEY_RELEASED : KEY_UP;
    }
  }
  return keys;
}
