#include <cstdio>

#include "media/sdl/sdl_platform.h"
#include "media/sdl/x11_box_focus.h"
#include "media/sdl/x11_window_manager.h"

void SdlDialogs::show(const std::string& text) {
  // Without a window manager nobody repaints what an earlier box covered, and SDL would place
  // a box with a parent as far off the parent's centre as the parent is off the screen's
  // corner: alone it is centred on the screen, as the game window is there.
  video_.showLastFrame();
  SDL_Window* parent = onX11WithoutWindowManager() ? nullptr : video_.window();
  const X11BoxFocus focus;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "", text.c_str(), parent) != 0) {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}
