#pragma once
#include <atomic>
#include <thread>
#include <vector>

// On an X server without a window manager nobody hands a new window the keyboard, so SDL's
// message box would not hear Enter or Escape. While one of these lives, the first top-level
// window that appears after its start gets the keyboard. It does nothing under a window
// manager, away from X11 or when the display cannot be opened.
class X11BoxFocus {
 public:
  X11BoxFocus();
  ~X11BoxFocus();
  X11BoxFocus(const X11BoxFocus&) = delete;
  X11BoxFocus& operator=(const X11BoxFocus&) = delete;

 private:
  void watch(void* display, std::vector<unsigned long> before);

  std::atomic<bool> done_{false};
  std::thread watcher_;
};
