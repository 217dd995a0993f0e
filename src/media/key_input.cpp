/*
 * Turns the keyboard or one game controller into a KeyState for each of the eight game slots, read
 * once a frame. The controller's four buttons come from a key file: the personal one when it can
 * be read, otherwise the data folder's, at most four numbers, with any missing left at 0.
 * initController opens the device and shows a dialog when that fails. readKeys reads the
 * controller when one is present and either the buttons are personal or the pad is not a mapped
 * one, and reads the keyboard otherwise.
 */
#include "media/key_input.h"

#include <cstdio>
#include <sstream>

#include "core/data_folder.h"
#include "core/dialogs.h"
#include "core/file_limits.h"
#include "core/file_reader.h"
#include "core/integer_reader.h"
#include "media/input_device.h"

namespace {

// Stick positions within this distance of the centre (inclusive) are no direction.
constexpr int kDeadZone = 100;
// Button numbers a controller reading can hold.
constexpr int kControllerButtons = 128;

const char* failureMessage(ControllerOpen result) {
  // Each failing result has its own dialog message; Ok, and any value outside the enum, give an
  // empty one.
  switch (result) {
    case ControllerOpen::Ok:
      return "";
    case ControllerOpen::NoInputSystem:
      return "DirectInput8オブジェクトの作成に失敗";
    case ControllerOpen::NoController:
      return "ゲームコントローラーが接続されていません";
    case ControllerOpen::FormatRefused:
      return "c_dfDIJoystick2形式の設定に失敗";
    case ControllerOpen::ModeRefused:
      return "フォアグラウンド＆非排他モードの設定に失敗";
    case ControllerOpen::AxesRefused:
      return "軸モードの設定に失敗";
  }
  return "";
}

}  // namespace

KeyState advanceKey(KeyState state, bool down) {
  // A key down over three readings and then let go gives PRESSED, HELD, HELD, RELEASED, and then
  // UP at the next reading.
  if (down) return state == KEY_UP ? KEY_PRESSED : KEY_HELD;
  return (state == KEY_PRESSED || state == KEY_HELD) ? KEY_RELEASED : KEY_UP;
}

namespace {

std::array<int, 4> numbersIn(const std::string& text) {
  std::array<int, 4> numbers{};
  std::istringstream in(text);
  const std::vector<int> values = readIntegers(in, numbers.size());
  for (size_t i = 0; i < values.size(); ++i) numbers[i] = values[i];
  return numbers;
}

// The personal key file's numbers; when that cannot be read, says so and reads the data
// folder's key file instead.
std::array<int, 4> loadButtonNumbers(PersonalFiles personal) {
  const std::string file = findKeyFile(personal);
  // When the search returns the data folder's file itself, that file is read directly, with no
  // message.
  if (file != kDataKeyFile) {
    std::string text;
    std::string reason;
    if (readFileText(file, kLargestKeyFile, text, reason) == FileRead::Read) {
      return numbersIn(text);
    }
    std::fprintf(stderr, "zelvo: %s: %s; reading %s of the data folder instead\n", file.c_str(),
                 reason.c_str(), kDataKeyFile);
  }
  return readButtonNumbers(kDataKeyFile);
}

}  // namespace

// A file that is there but cannot be read sets no button either, and says so.
std::array<int, 4> readButtonNumbers(const std::string& file) {
  std::string text;
  std::string reason;
  if (readFileText(file, kLargestKeyFile, text, reason) == FileRead::Read) return numbersIn(text);
  // A missing file says nothing, any other failure is reported, and either way all four numbers
  // are 0.
  if (reason != kNoSuchFile) {
    std::fprintf(stderr, "zelvo: %s: %s; no controller button is set\n", file.c_str(),
                 reason.c_str());
  }
  return {};
}

KeyInput::KeyInput(InputDevice& device, Dialogs& dialogs, PersonalFiles personal)
    : personalButtons(findKeyFile(personal) != kDataKeyFile &&
                      regularFileFault(findKeyFile(personal)).empty()),
      buttonNumbers(loadButtonNumbers(personal)),
      device_(device),
      dialogs_(dialogs) {}

bool KeyInput::initController() {
  const ControllerOpen result = device_.openController();
  controllerOpen_ = result == ControllerOpen::Ok;
  if (!controllerOpen_) dialogs_.show(failureMessage(result));
  return controllerOpen_;
}

KeyStates KeyInput::readKeys() {
  if (controllerPresent && (personalButtons || !device_.mappedPad())) {
    const int codes[kKeySlots] = {kCodeUp,          kCodeDown,        kCodeLeft,
                                  kCodeRight,       buttonNumbers[0], buttonNumbers[1],
                                  buttonNumbers[2], buttonNumbers[3]};
    for (int slot = 0; slot < kKeySlots; ++slot) pollController(codes[slot], keys[slot]);
  } else {
    for (int slot = 0; slot < kKeySlots; ++slot) {
      keys[slot] = advanceKey(keys[slot], device_.keyDown(slot));
    }
  }
  return keys;
}

void KeyInput::pollController(int code, KeyState& state) {
  // A lost device leaves the state as it was instead of advancing it, so a held key stays HELD
  // until the controller answers again.
  if (!controllerOpen_ || !device_.pollController()) return;
  state = advanceKey(state, controllerDown(code));
}

bool KeyInput::controllerDown(int code) const {
  switch (code) {
    case kCodeUp:
      // Only axis values past the dead zone count: -150 is up, and -100 is not.
      return device_.axisY() < -kDeadZone;
    case kCodeDown:
      return device_.axisY() > kDeadZone;
    case kCodeLeft:
      return device_.axisX() < -kDeadZone;
    case kCodeRight:
      return device_.axisX() > kDeadZone;
    default:
      // Any other code is a button number, and numbers outside 0 to 127 read as not pressed.
      return code >= 0 && code < kControllerButtons && device_.buttonDown(code);
  }
}
