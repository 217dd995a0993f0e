/*
 * Detects a window manager by whether the WM_S0 selection has an owner, opening a short-lived X
 * connection when asked about SDL's current driver.
 */
#include "media/sdl/x11_window_manager.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstring>

bool windowManagerRuns(Display* display) {
  // WM_S0 is screen 0's manager selection.
  return XGetSelectionOwner(display, XInternAtom(display, "WM_S0", False)) != None;
}

bool onX11WithoutWindowManager() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return false;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const bool alone = !windowManagerRuns(display);
  XCloseDisplay(display);
  return alone;
}
