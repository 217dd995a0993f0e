/*
 * One worker thread runs the calls handed to run, one at a time, sharing a mutex-guarded Shared
 * block with the guard. run posts its call as pending and waits up to the patience for finished. A
 * timeout sets stuck for good, and every later run returns false without posting. The thread holds
 * its own shared_ptr, so a detached thread keeps the block alive.
 */
#include "media/sdl/audio_guard.h"

#include <condition_variable>
#include <mutex>

struct AudioGuard::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::function<void()> pending;
  bool finished = false;
  bool quit = false;
  bool stuck = false;
};

void AudioGuard::serve(const std::shared_ptr<Shared>& shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->changed.wait(lock, [&] { return shared->quit || shared->pending; });
    if (shared->quit) return;
    std::function<void()> call = std::move(shared->pending);
    shared->pending = nullptr;
    // The lock is dropped while the call runs so that run's wait_for can time out and the
    // destructor can set quit.
    lock.unlock();
    call();
    lock.lock();
    shared->finished = true;
    shared->changed.notify_all();
  }
}

AudioGuard::AudioGuard(std::chrono::milliseconds patience)
    : shared_(std::make_shared<Shared>()), patience_(patience), thread_(serve, shared_) {}

AudioGuard::~AudioGuard() {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->quit = true;
    shared_->changed.notify_all();
  }
  // A thread that is stuck stays so, holding what it shares; one that is not ends at once.
  if (stuck()) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

bool AudioGuard::run(std::function<void()> call) {
  std::unique_lock lock(shared_->mutex);
  if (shared_->stuck) return false;
  shared_->pending = std::move(call);
  shared_->finished = false;
  shared_->changed.notify_all();
  if (!shared_->changed.wait_for(lock, patience_, [&] { return shared_->finished; })) {
    shared_->stuck = true;
    return false;
  }
  return true;
}

bool AudioGuard::stuck() const {
  const std::lock_guard lock(shared_->mutex);
  return shared_->stuck;
}
