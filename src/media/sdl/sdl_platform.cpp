#include "media/sdl/sdl_platform.h"

#include <cstdio>
#include <ctime>

#include "media/sdl/box_focus.h"

std::int64_t SdlClock::calendarSeconds() const {
  return static_cast<std::int64_t>(std::time(nullptr));
}

void SdlDialogs::show(const std::string& text) {
  const BoxFocus focus;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "", text.c_str(), window_) != 0) {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}
