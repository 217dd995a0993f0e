#pragma once
#include <array>

#include "media/key_state.h"

class InputDevice;
class Dialogs;

// The eight key slots, read from the keyboard or from the game controller.
class KeyInput {
 public:
  KeyInput(InputDevice& device, Dialogs& dialogs) : device_(device), dialogs_(dialogs) {}

  bool initController();
  // One poll: every slot advances by one step.
  KeyStates readKeys();

  bool controllerPresent = false;
  std::array<int, 4> buttonNumbers{};
  KeyStates keys{};

 private:
  InputDevice& device_;
  Dialogs& dialogs_;
};
