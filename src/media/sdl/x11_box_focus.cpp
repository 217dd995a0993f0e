/*
 * When SDL's current video driver is x11 and no window manager owns WM_S0, the constructor opens a
 * connection of its own, notes the root's children and starts a thread that checks every 20 ms for
 * a new viewable top-level window. The thread gives the first such window the input focus and
 * ends. The thread alone uses and closes that connection. The destructor sets done_ and joins, so
 * the search lasts as long as the object.
 */
#include "media/sdl/x11_box_focus.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "media/sdl/x11_window_manager.h"

namespace {

// The root's direct children; empty when XQueryTree fails.
std::vector<Window> topLevelWindows(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> result;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    result.assign(children, children + count);
    if (children) XFree(children);
  }
  return result;
}

}  // namespace

X11BoxFocus::X11BoxFocus() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  if (windowManagerRuns(display)) {
    XCloseDisplay(display);
    return;
  }
  // The windows there before the box, taken now so that the box cannot be among them.
  std::vector<Window> before = topLevelWindows(display);
  // The display goes as void* because the header does not include Xlib.
  watcher_ = std::thread(&X11BoxFocus::watch, this, display,
                         std::vector<unsigned long>(before.begin(), before.end()));
}

X11BoxFocus::~X11BoxFocus() {
  done_ = true;
  if (watcher_.joinable()) watcher_.join();
}

void X11BoxFocus::watch(void* opened, std::vector<unsigned long> before) {
  auto* display = static_cast<Display*>(opened);
  while (!done_) {
    for (const Window window : topLevelWindows(display)) {
      // Windows there at the start are never focused.
      if (std::find(before.begin(), before.end(), window) != before.end()) continue;
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, window, &attributes) ||
          attributes.map_state != IsViewable) {
        continue;
      }
      XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
      XSync(display, False);
      XCloseDisplay(display);
      // Only the first new window gets the focus.
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XCloseDisplay(display);
}
