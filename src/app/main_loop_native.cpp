#include <SDL.h>

#include "app/main_loop.h"

const bool kEscapeEndsTheGame = true;
const char* const kHeadlessAudioDriver = "dummy";

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Paces frames to 60 per second where presenting does not already wait for a 60 Hz display.
// It sleeps rather than spins: a frame starting a fraction of a millisecond late is not seen.
class FramePacer {
 public:
  FramePacer() : frequency_(SDL_GetPerformanceFrequency()), next_(SDL_GetPerformanceCounter()) {}
  void wait() {
    next_ += static_cast<Uint64>(kFrameSeconds * frequency_);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now > next_ + frequency_ / 10) {
      next_ = now;  // far behind: do not rush to catch up
      return;
    }
    if (now < next_) SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / frequency_));
  }

 private:
  Uint64 frequency_;
  Uint64 next_;
};

}  // namespace

void runMainLoop(bool paced, const std::function<bool()>& frame) {
  FramePacer pacer;
  while (frame()) {
    if (paced) pacer.wait();
  }
}
