#include "media/sdl/graphics_device.h"

// Windows offers Direct3D on every display, on a software device where no GPU driver is
// installed; SDL falls back to its own software renderer when Direct3D cannot start.
bool hasGraphicsDevice() {
  return true;
}
