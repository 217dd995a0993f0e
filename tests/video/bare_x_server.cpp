/*
 * Starts a private Xvfb for tests and drives it through Xlib: BareXServer lists the viewable
 * top-level windows, grabs the screen into an SDL surface and sends key presses, while GameProcess
 * runs the game binary with DISPLAY pointed at that server. The constructor learns the display
 * number over a pipe and leaves reason_ set on any failure, so callers check running() before
 * using the display.
 */
#include "bare_x_server.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

// A window can go between listing and asking about it; Xlib's own handler would end the test.
int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}

// system returns 0 only when the shell's command -v finds Xvfb.
bool xvfbInstalled() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

}  // namespace

BareXServer::BareXServer() {
  if (!xvfbInstalled()) {
    reason_ = "Xvfb is not installed";
    return;
  }
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    reason_ = "no pipe";
    return;
  }
  server_ = fork();
  if (server_ == 0) {
    close(pipeEnds[0]);
    const std::string fd = std::to_string(pipeEnds[1]);
    // Silences Xvfb's messages; 127 on a failed exec matches the shell's not-found status.
    freopen("/dev/null", "w", stderr);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With its write end closed here, read sees end of file if Xvfb dies before writing, rather than
  // waiting out the poll.
  close(pipeEnds[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  pollfd wait = {pipeEnds[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 20000) == 1 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeEnds[0]);
  if (number.empty()) {
    reason_ = "Xvfb did not start";
    return;
  }
  // server_ stays set on failure, so the destructor still stops the Xvfb.
  name_ = ":" + number;
  display_ = XOpenDisplay(name_.c_str());
  if (!display_) reason_ = "cannot open the display of Xvfb";
  // The handler is process-wide and installed even when the display did not open.
  XSetErrorHandler(ignoreErrors);
}

BareXServer::~BareXServer() {
  // The connection is closed before the server it talks to is stopped.
  if (display_) XCloseDisplay(display_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

std::vector<BareXServer::Shown> BareXServer::windows() const {
  std::vector<Shown> shown;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
    return shown;
  }
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    // Windows that vanished since XQueryTree, or are unmapped, are skipped.
    if (!XGetWindowAttributes(display_, children[i], &attributes) ||
        attributes.map_state != IsViewable) {
      continue;
    }
    char* name = nullptr;
    XFetchName(display_, children[i], &name);
    shown.push_back({children[i],
                     name ? name : "",
                     {attributes.x, attributes.y, attributes.width, attributes.height}});
    if (name) XFree(name);
  }
  if (children) XFree(children);
  return shown;
}

SDL_Surface* BareXServer::capture() const {
  const int width = DisplayWidth(display_, DefaultScreen(display_));
  const int height = DisplayHeight(display_, DefaultScreen(display_));
  XImage* image =
      XGetImage(display_, DefaultRootWindow(display_), 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < height; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    // Keeps the low 24 bits of each pixel, the 24-bit screen's colour, and forces alpha opaque.
    for (int x = 0; x < width; ++x) row[x] = 0xFF000000 | (XGetPixel(image, x, y) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return out;
}

void BareXServer::press(Window window, KeySym key, bool withAlt) const {
  const KeyCode alt = XKeysymToKeycode(display_, XK_Alt_L);
  const KeyCode code = XKeysymToKeycode(display_, key);
  const unsigned int state = withAlt ? Mod1Mask : 0;
  struct Step {
    int type;
    KeyCode key;
  };
  std::vector<Step> steps = {{KeyPress, code}, {KeyRelease, code}};
  if (withAlt) {
    steps.insert(steps.begin(), {KeyPress, alt});
    steps.push_back({KeyRelease, alt});
  }
  for (const Step& step : steps) {
    XKeyEvent event = {};
    event.type = step.type;
    event.display = display_;
    event.window = window;
    event.root = DefaultRootWindow(display_);
    event.time = CurrentTime;
    event.same_screen = True;
    event.keycode = step.key;
    // The Alt press itself carries no modifier, since Alt is not yet down; every later event
    // carries Mod1Mask, the Alt release included.
    event.state = step.key == alt && step.type == KeyPress ? 0 : state;
    XSendEvent(display_, window, True, step.type == KeyPress ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&event));
    // Syncing after each event delivers them in order and handles errors before the next.
    XSync(display_, False);
  }
}

GameProcess::GameProcess(const BareXServer& server, const std::vector<std::string>& arguments) {
  pid_ = fork();
  if (pid_ == 0) {
    setenv("DISPLAY", server.name().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    freopen("/dev/null", "w", stderr);
    std::vector<char*> argv = {const_cast<char*>(ZELVO_BINARY)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(ZELVO_BINARY, argv.data());
    _exit(127);
  }
}

GameProcess::~GameProcess() {
  // Nothing to stop when fork did not give a child or it was already reaped.
  if (pid_ <= 0 || exited()) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool GameProcess::exited() {
  // The cached status avoids a second waitpid on a child already reaped.
  if (status_ >= 0) return true;
  int raw = 0;
  if (waitpid(pid_, &raw, WNOHANG) != pid_) return false;
  // A child killed by a signal gets 128 plus its number, as a shell reports it.
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return true;
}
