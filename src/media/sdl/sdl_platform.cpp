/*
 * Calendar seconds come from std::time, widened to 64 bits.
 */
#include "media/sdl/sdl_platform.h"

#include <ctime>

std::int64_t SdlClock::calendarSeconds() const {
  return static_cast<std::int64_t>(std::time(nullptr));
}
