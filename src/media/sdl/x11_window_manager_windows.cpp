#include "media/sdl/x11_window_manager.h"

// Windows has no X display: its windows always have their window manager.
bool windowManagerRuns(_XDisplay*) {
  return false;
}

bool onX11WithoutWindowManager() {
  return false;
}
