#pragma once
#include <string>

// The eight game inputs, in key-slot order.
enum KeySlot { SLOT_UP, SLOT_DOWN, SLOT_LEFT, SLOT_RIGHT, SLOT_B1, SLOT_B2, SLOT_B3, SLOT_B4 };
inline constexpr int kKeySlots = 8;
// Keys the program reads around the game: pause, and a menu's confirm and back. They follow
// the game's slots so that one reading of the device holds them all.
enum ProgramSlot { SLOT_PAUSE = kKeySlots, SLOT_ENTER, SLOT_BACK };
inline constexpr int kInputSlots = 11;

// What setting up the game controller came to; each failure has a message of its own.
enum class ControllerOpen {
  Ok,
  NoInputSystem,  // the controller layer itself could not be started
  NoController,   // no usable controller attached
  FormatRefused,  // the device would not report its state in the standard layout
  ModeRefused,    // the device would not share itself with other programs
  AxesRefused,    // the device has no usable X and Y axes
};

// The input seam: the keyboard's game keys and one game controller.
class InputDevice {
 public:
  virtual ~InputDevice() = default;
  // Takes a new reading of the keyboard; called once before every frame.
  virtual void nextFrame() = 0;
  // Whether the keyboard key of a slot (arrows, Z, X, C, V, then pause, Return, Backspace) is
  // down.
  virtual bool keyDown(int slot) const = 0;
  // The name of a key that went down at this reading, for setting keys; "" when none did.
  virtual std::string keyPressedName() const { return ""; }
  virtual ControllerOpen openController() = 0;
  // Takes a fresh reading of the controller; false while the device is lost (unplugged),
  // in which case the last reading must not be trusted.
  virtual bool pollController() { return true; }
  // Controller axes scaled to -1000..1000.
  virtual int axisX() const = 0;
  virtual int axisY() const = 0;
  // A button the controller does not have reads as never pressed.
  virtual bool buttonDown(int number) const = 0;
  // Whether the controller is one whose buttons are known by their places (south, west...),
  // so that it can play with the standard layout instead of numbered buttons.
  virtual bool mappedPad() const { return false; }
};
