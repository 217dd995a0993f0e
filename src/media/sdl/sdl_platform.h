#pragma once
#include <SDL.h>

#include "core/clock.h"
#include "core/dialogs.h"
#include "media/sdl/sdl_video.h"

class SdlClock : public Clock {
 public:
  std::uint32_t ticks() const override { return SDL_GetTicks(); }
  std::int64_t calendarSeconds() const override;
};

// Modal message boxes over the game window; stderr when no box can be shown. In a page,
// text on the page.
class SdlDialogs : public Dialogs {
 public:
  explicit SdlDialogs(SdlVideo& video) : video_(video) {}
  void show(const std::string& text) override;

 private:
  [[maybe_unused]] SdlVideo& video_;  // a page has no window to put a box over
};
