#include "media/sdl/audio_guard.h"

// A page has no audio thread (nor any other): the browser asks for sound between frames, on
// the game's own thread, so a mixer call never waits for it and there is nothing to guard.
struct AudioGuard::Shared {};

AudioGuard::AudioGuard(std::chrono::milliseconds patience) : patience_(patience) {}

AudioGuard::~AudioGuard() = default;

bool AudioGuard::run(std::function<void()> call) {
  call();
  return true;
}

bool AudioGuard::stuck() const {
  return false;
}
