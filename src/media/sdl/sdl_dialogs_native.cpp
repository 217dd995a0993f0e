#include <cstdio>

#include "media/sdl/sdl_platform.h"
#include "media/sdl/x11_box_focus.h"

void SdlDialogs::show(const std::string& text) {
  const X11BoxFocus focus;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "", text.c_str(), window_) != 0) {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}
