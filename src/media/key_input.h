#pragma once
#include <array>
#include <string>

#include "core/data_folder.h"
#include "media/key_state.h"

class InputDevice;
class Dialogs;

// One poll's step of a key: pressed and released each last exactly one poll.
KeyState advanceKey(KeyState state, bool down);

// The four controller button numbers of a key file; 0 where the file gives none or is missing.
std::array<int, 4> readButtonNumbers(const std::string& file);

// The eight key slots, read from the keyboard or from the game controller.
class KeyInput {
 public:
  // Codes that ask pollController for a stick direction instead of a button.
  static constexpr int kCodeUp = 10;
  static constexpr int kCodeDown = 20;
  static constexpr int kCodeLeft = 30;
  static constexpr int kCodeRight = 40;

  // Reads the button numbers from the personal key file where personal files are read, else
  // from "key.txt" in the current folder.
  KeyInput(InputDevice& device, Dialogs& dialogs, PersonalFiles personal = PersonalFiles::Read);

  // Sets up the controller; every failure is reported and answers false (keyboard play).
  bool initController();
  // One poll: every slot advances by one step. A controller known by its layout plays through
  // the keyboard's slots (the device merges the two) unless personal buttons are set.
  KeyStates readKeys();
  // Advances one state from a fresh reading of the controller; a code is a direction or a
  // button number.
  void pollController(int code, KeyState& state);

  bool controllerPresent = false;
  // The button numbers are the player's own (a personal key file): they are used even on a
  // controller that could play with the standard layout.
  bool personalButtons = false;
  std::array<int, 4> buttonNumbers{};
  KeyStates keys{};

 private:
  bool controllerDown(int code) const;

  InputDevice& device_;
  Dialogs& dialogs_;
  bool controllerOpen_ = false;
};
