/*
 * Key events queue each slot's changes, which nextFrame hands out one per frame; the mapped game
 * controller is sampled in nextFrame and read with the keys in keyDown. Controller button presses
 * and pressed key names queue the same way and are read one per frame. The raw joystick is kept
 * apart from the mapped controller. openController starts SDL's controller subsystem once, loads
 * the player's mappings and takes the first joystick that opens. pollController replaces that
 * joystick when it is unplugged, and axisX, axisY and buttonDown read it directly.
 */
#include "media/sdl/sdl_input.h"

#include <cstdio>
#include <filesystem>

#include "core/user_folders.h"

namespace {

// A pad's stick counts as a direction past a quarter of its way: worn sticks rest off centre.
constexpr Sint16 kPadDeadZone = 8000;

// What the standard layout gives each slot: a button, or a stick axis and its side.
struct PadSlot {
  SDL_GameControllerButton button;
  SDL_GameControllerAxis axis;
  int side;  // -1 or +1; 0 for no axis
};

// Indexed by input slot, in the order of the default keys: four directions, four action buttons,
// pause, then two slots that only the keyboard serves.
const PadSlot kPadSlots[kInputSlots] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_AXIS_LEFTY, -1},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_AXIS_LEFTY, +1},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_AXIS_LEFTX, -1},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_AXIS_LEFTX, +1},
    {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_AXIS_INVALID, 0},  // south: jump
    {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_AXIS_INVALID, 0},  // west: attack
    {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_AXIS_INVALID, 0},  // east: dash
    {SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_AXIS_INVALID, 0},  // north: switch weapon
    {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_AXIS_INVALID, 0},
    {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_INVALID, 0},
    {SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_AXIS_INVALID, 0},
};

// SDL's axis range -32768..32767 onto -1000..1000, both ends reached.
int scaleAxis(Sint16 value) {
  // -32768 gives -1000 and 32767 gives 1000; 16384 gives 16384000 / 32767, which truncates to 500.
  return value < 0 ? value * 1000 / 32768 : value * 1000 / 32767;
}

// The first joystick that opens and tells its axes and buttons; null when there is none.
SDL_Joystick* openFirstJoystick() {
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    SDL_Joystick* joystick = SDL_JoystickOpen(i);
    if (!joystick) continue;
    // SDL gives a negative count only on failure, so a joystick with no axes still passes here;
    // hasStick judges the axes.
    if (SDL_JoystickNumAxes(joystick) >= 0 && SDL_JoystickNumButtons(joystick) >= 0) {
      return joystick;
    }
    SDL_JoystickClose(joystick);
  }
  return nullptr;
}

// The directions come from the X and Y axes; a pad without them cannot steer.
bool hasStick(SDL_Joystick* joystick) {
  return SDL_JoystickNumAxes(joystick) >= 2;
}

}  // namespace

// The subsystem is quit only when openController started it, which balances its one
// SDL_InitSubSystem.
SdlInput::~SdlInput() {
  if (pad_) SDL_GameControllerClose(pad_);
  if (joystick_) SDL_JoystickClose(joystick_);
  if (subsystemOpen_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::openPad(int deviceIndex) {
  // Only one pad is held: a second one plugged in is ignored until the first is removed.
  if (pad_ || !SDL_IsGameController(deviceIndex)) return;
  pad_ = SDL_GameControllerOpen(deviceIndex);
}

bool SdlInput::padDown(int slot) const {
  if (!pad_) return false;
  // slot must lie in 0..kInputSlots-1, as the loop in nextFrame keeps it.
  const PadSlot& use = kPadSlots[slot];
  if (use.button != SDL_CONTROLLER_BUTTON_INVALID &&
      SDL_GameControllerGetButton(pad_, use.button)) {
    return true;
  }
  if (use.side == 0) return false;
  const Sint16 value = SDL_GameControllerGetAxis(pad_, use.axis);
  // With a dead zone of 8000, a left stick Y of -9000 reads as up and -7000 as nothing.
  return use.side < 0 ? value < -kPadDeadZone : value > kPadDeadZone;
}

void SdlInput::handleEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) openPad(event.cdevice.which);
  // The removal names a joystick instance id, not a device index, so it is compared with the pad's
  // instance; once the pad is closed, each attached device is offered so another controller takes
  // over.
  if (event.type == SDL_CONTROLLERDEVICEREMOVED && pad_ &&
      SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == event.cdevice.which) {
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openPad(i);
  }
  // Queued rather than overwritten, so two presses in one frame are read over two frames.
  if (event.type == SDL_JOYBUTTONDOWN) pressedButtons_.push_back(event.jbutton.button);
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  // Auto-repeat would add changes for a key that is only being held.
  if (event.key.repeat) return;
  const bool down = event.type == SDL_KEYDOWN;
  // Alt+Return belongs to the window (full screen), not to the game or its menus.
  if (down && (event.key.keysym.mod & KMOD_ALT) &&
      event.key.keysym.scancode == SDL_SCANCODE_RETURN) {
    return;
  }
  if (down) pressedNames_.push_back(SDL_GetScancodeName(event.key.keysym.scancode));
  for (int slot = 0; slot < kInputSlots; ++slot) {
    // Several slots may share a scancode; each of them takes the change.
    if (event.key.keysym.scancode != scancodes_[slot]) continue;
    KeyTrack& key = keys_[slot];
    // Compared with the last queued change, or with the reading when none is queued, so a second
    // down without an up adds nothing, while a tap between frames queues down then up.
    const bool last = key.changes.empty() ? key.reading : key.changes.back();
    if (down != last) key.changes.push_back(down);
  }
}

void SdlInput::nextFrame() {
  for (int slot = 0; slot < kInputSlots; ++slot) padReading_[slot] = padDown(slot);
  // Each reading clears the last one: -1 and an empty name mean nothing new.
  buttonPressed_ = -1;
  if (!pressedButtons_.empty()) {
    buttonPressed_ = pressedButtons_.front();
    pressedButtons_.pop_front();
  }
  pressedName_.clear();
  if (!pressedNames_.empty()) {
    pressedName_ = pressedNames_.front();
    pressedNames_.pop_front();
  }
  for (KeyTrack& key : keys_) {
    if (key.changes.empty()) continue;
    // At most one change per key is taken each frame.
    key.reading = key.changes.front();
    key.changes.pop_front();
  }
}

bool SdlInput::keyDown(int slot) const {
  if (slot < 0 || slot >= kInputSlots) return false;
  return keys_[slot].reading || padReading_[slot];
}

void SdlInput::setKeys(const std::array<std::string, kKeySlots + 1>& names) {
  for (int slot = 0; slot < kKeySlots + 1; ++slot) {
    const SDL_Scancode code = SDL_GetScancodeFromName(names[slot].c_str());
    // A name equal to the current key keeps its queue; a new key drops the old key's pending
    // changes, which could otherwise leave the slot held down.
    if (code != SDL_SCANCODE_UNKNOWN && code != scancodes_[slot]) {
      scancodes_[slot] = code;
      keys_[slot] = {};
    }
  }
}

bool SdlInput::knownKeyName(const std::string& name) {
  return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

ControllerOpen SdlInput::openController() {
  if (!subsystemOpen_) {
    // A failed start leaves subsystemOpen_ false, so the next call tries again.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return ControllerOpen::NoInputSystem;
    subsystemOpen_ = true;
    // The player's own mappings, as SDL games keep them; SDL_GAMECONTROLLERCONFIG is read by
    // SDL itself.
    const std::filesystem::path mappings =
        std::filesystem::path(configFolder()) / "gamecontrollerdb.txt";
    std::error_code ec;
    // An empty config folder would turn the path into a relative one, so it is skipped; a missing
    // file is no fault.
    if (!configFolder().empty() && std::filesystem::is_regular_file(mappings, ec) &&
        SDL_GameControllerAddMappingsFromFile(mappings.c_str()) < 0) {
      std::fprintf(stderr, "zelvo: %s: %s\n", mappings.c_str(), SDL_GetError());
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openPad(i);
  }
  if (joystick_) return ControllerOpen::Ok;
  SDL_Joystick* joystick = openFirstJoystick();
  if (!joystick) return ControllerOpen::NoController;
  // A joystick without two axes is refused; the next joystick is not tried.
  if (!hasStick(joystick)) {
    SDL_JoystickClose(joystick);
    return ControllerOpen::AxesRefused;
  }
  joystick_ = joystick;
  return ControllerOpen::Ok;
}

bool SdlInput::pollController() {
  // True only while the joystick held before the call is still attached; a joystick opened here
  // counts from the next call.
  if (!subsystemOpen_) return false;
  SDL_JoystickUpdate();
  if (joystick_ && SDL_JoystickGetAttached(joystick_)) return true;
  if (joystick_) SDL_JoystickClose(joystick_);
  joystick_ = openFirstJoystick();
  if (joystick_ && !hasStick(joystick_)) {
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
  }
  return false;
}

int SdlInput::axisX() const {
  return joystick_ ? scaleAxis(SDL_JoystickGetAxis(joystick_, 0)) : 0;
}

int SdlInput::axisY() const {
  return joystick_ ? scaleAxis(SDL_JoystickGetAxis(joystick_, 1)) : 0;
}

bool SdlInput::buttonDown(int number) const {
  // Numbers past the joystick's button count read as up.
  if (!joystick_ || number < 0 || number >= SDL_JoystickNumButtons(joystick_)) return false;
  return SDL_JoystickGetButton(joystick_, number) != 0;
}
