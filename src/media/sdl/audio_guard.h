#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// Runs the mixer calls that wait for the audio thread on a thread of their own. A synthesiser
// that never finishes a buffer holds the audio thread, and with it every such call, forever:
// then only the guard's thread waits, and the game gives up its sound and plays on.
class AudioGuard {
 public:
  explicit AudioGuard(std::chrono::milliseconds patience);
  ~AudioGuard();
  AudioGuard(const AudioGuard&) = delete;
  AudioGuard& operator=(const AudioGuard&) = delete;

  // Runs `call` and waits for it; false when it did not finish within the patience, and from
  // then on for every call, which is no longer run.
  bool run(std::function<void()> call);
  bool stuck() const;

 private:
  struct Shared;
  static void serve(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;  // also held by the thread, which may outlive the guard
  std::chrono::milliseconds patience_;
  std::thread thread_;
};
