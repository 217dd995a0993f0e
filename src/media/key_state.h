/*
 * The four states a key slot passes through, one array per poll.
 */
#pragma once
#include <array>

#include "media/input_device.h"

enum KeyState { KEY_UP = 0, KEY_PRESSED = 1, KEY_RELEASED = 2, KEY_HELD = 3 };

using KeyStates = std::array<KeyState, kKeySlots>;
