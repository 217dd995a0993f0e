#pragma once
#include <SDL.h>
#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

// A private Xvfb of 1024 x 768 with no window manager, for as long as this lives. `reason`
// says why there is none when Xvfb cannot be started.
class BareXServer {
 public:
  BareXServer();
  ~BareXServer();
  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;

  bool running() const { return display_ != nullptr; }
  const std::string& reason() const { return reason_; }
  // ":N", for the DISPLAY of the programs started on it.
  const std::string& name() const { return name_; }
  Display* display() const { return display_; }

  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  // The viewable top-level windows, oldest first, with their names ("" for none).
  struct Shown {
    Window window;
    std::string name;
    Area area;
  };
  std::vector<Shown> windows() const;
  // The whole screen as ARGB pixels; the caller frees it.
  SDL_Surface* capture() const;
  // Presses the key in the window, with Alt held when asked.
  void press(Window window, KeySym key, bool withAlt = false) const;

 private:
  pid_t server_ = 0;
  Display* display_ = nullptr;
  std::string name_;
  std::string reason_;
};

// Runs the game with the arguments on the server until stopped.
class GameProcess {
 public:
  GameProcess(const BareXServer& server, const std::vector<std::string>& arguments);
  ~GameProcess();
  bool exited();  // and reaps it
  int status() const { return status_; }

 private:
  pid_t pid_ = 0;
  int status_ = -1;
};

// Polls `ready` every 50 ms for up to `seconds`; answers whether it held.
template <typename Ready>
bool within(double seconds, Ready ready) {
  for (int i = 0; i < seconds * 20; ++i) {
    if (ready()) return true;
    SDL_Delay(50);
  }
  return ready();
}
