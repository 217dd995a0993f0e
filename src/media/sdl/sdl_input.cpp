#include "media/sdl/sdl_input.h"

namespace {

const SDL_Scancode kSlotKeys[kKeySlots] = {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT,
                                           SDL_SCANCODE_RIGHT, SDL_SCANCODE_Z, SDL_SCANCODE_X,
                                           SDL_SCANCODE_C, SDL_SCANCODE_V};

// SDL's axis range -32768..32767 to -1000..1000.
int scaleAxis(Sint16 value) { return static_cast<int>(value) * 1000 / 32768; }

}  // namespace

SdlInput::~SdlInput() {
  if (joystick_) SDL_JoystickClose(joystick_);
}

void SdlInput::nextFrame() {
  if (joystick_) SDL_JoystickUpdate();
}

bool SdlInput::keyDown(int slot) const {
  if (slot < 0 || slot >= kKeySlots) return false;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  return keys && keys[kSlotKeys[slot]];
}

ControllerOpen SdlInput::openController() {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return ControllerOpen::NoInputSystem;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    joystick_ = SDL_JoystickOpen(i);
    if (joystick_) return ControllerOpen::Ok;
  }
  return ControllerOpen::NoController;
}

int SdlInput::axisX() const { return joystick_ ? scaleAxis(SDL_JoystickGetAxis(joystick_, 0)) : 0; }

int SdlInput::axisY() const { return joystick_ ? scaleAxis(SDL_JoystickGetAxis(joystick_, 1)) : 0; }

bool SdlInput::buttonDown(int number) const {
  if (!joystick_ || number < 0 || number >= SDL_JoystickNumButtons(joystick_)) return false;
  return SDL_JoystickGetButton(joystick_, number) != 0;
}
