// Windows has no X server: what the X11 files work around does not happen there, and Windows
// gives a new message box the keyboard itself.
#include "media/sdl/x11_box_focus.h"
#include "media/sdl/x11_window_manager.h"

bool windowManagerRuns(_XDisplay*) {
  return true;
}

bool onX11WithoutWindowManager() {
  return false;
}

X11BoxFocus::X11BoxFocus() = default;

X11BoxFocus::~X11BoxFocus() = default;
