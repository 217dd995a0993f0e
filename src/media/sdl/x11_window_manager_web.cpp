#include "media/sdl/x11_window_manager.h"

// A page's canvas has no X display behind it.
bool windowManagerRuns(_XDisplay*) {
  return false;
}

bool onX11WithoutWindowManager() {
  return false;
}
