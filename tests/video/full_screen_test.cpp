/*
 * Runs the game headless once to save the title at frames 60 and 120, and keeps the sample points
 * where both shots agree as still points. It then starts the game under a bare X server, once
 * windowed and once full screen, and toggles twice. At each step it polls until the game window
 * has the expected area and over 95% of the still points appear where the centred, scaled picture
 * puts them. The title frames are loaded once and shared by every case and step.
 */
#include <SDL_image.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "bare_x_server.h"

namespace fs = std::filesystem;

namespace {

using Area = BareXServer::Area;

// Pitch is in bytes, so dividing by 4 gives the row stride in pixels; this holds only for a
// surface of four bytes a pixel.
Uint32 pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

// Only the low three bytes are compared, so alpha is ignored. Each channel may differ by at most
// 4: 0x102030 and 0x142434 are near, but 0x102030 and 0x152030 are not.
bool near(Uint32 a, Uint32 b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
        4) {
      return false;
    }
  }
  return true;
}

// Two headless frames of the title; the points where they agree hold still.
struct TitleFrames {
  SDL_Surface* first = nullptr;
  SDL_Surface* second = nullptr;
  // Either pointer may be null after a failed load; SDL_FreeSurface ignores null.
  ~TitleFrames() {
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);
  }
};

SDL_Surface* loadArgb(const fs::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  // The conversion lets pixelAt's four-byte indexing and near's channel shifts hold whatever
  // format the PNG was stored in.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

// The share of the picture's still points that the window shows where they belong when the
// 640 x 480 picture is scaled to fit it, as large as it goes and centred.
double shownShare(SDL_Surface* screen, const Area& window, const TitleFrames& title) {
  // A 1024 x 768 window gives scale min(1.6, 1.6) = 1.6, so the picture is shown at 1024 x 768
  // with left = 0. A 640 x 480 window at (192, 144) gives scale 1 and left = 192.
  const double scale = std::min(window.width / 640.0, window.height / 480.0);
  const int shownWidth = static_cast<int>(640 * scale);
  const int shownHeight = static_cast<int>(480 * scale);
  const int left = window.x + (window.width - shownWidth) / 2;
  const int top = window.y + (window.height - shownHeight) / 2;
  int still = 0;
  int shown = 0;
  // Samples every eighth pixel from 4, a grid of 80 x 60 = 4800 points.
  for (int y = 4; y < 480; y += 8) {
    for (int x = 4; x < 640; x += 8) {
      const Uint32 colour = pixelAt(title.first, x, y);
      if (colour != pixelAt(title.second, x, y)) continue;
      ++still;
      // Maps the sample's centre into the window: at scale 1.6, x = 4 gives 4.5 * 1024 / 640 =
      // 7.2, which becomes left + 7.
      const int sx = left + static_cast<int>((x + 0.5) * shownWidth / 640);
      const int sy = top + static_cast<int>((y + 0.5) * shownHeight / 480);
      // Points that land past the captured screen's right or bottom edge count as not shown.
      if (sx < screen->w && sy < screen->h && near(pixelAt(screen, sx, sy), colour)) ++shown;
    }
  }
  // With no still point the share is 0, which fails the 0.95 threshold.
  return still ? static_cast<double>(shown) / still : 0;
}

bool sameArea(const Area& a, const Area& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

std::optional<BareXServer::Shown> gameWindow(const BareXServer& server) {
  for (const BareXServer::Shown& shown : server.windows()) {
    if (shown.name == "Zelvo") return shown;
  }
  return std::nullopt;
}

struct Toggling {
  const char* name;
  std::vector<std::string> arguments;
  Area before;  // and again after toggling twice
  Area toggled;
};

// Without a window manager nobody answers a request for full screen. Alt+Enter must still
// cover the screen with the whole picture, and bring the window back whole, whichever way
// the game started. ZELVO_SHOTS names a folder to keep what the screen showed at each step.
TEST(AltEnter, FullScreenAndBackShowTheWholePictureWithoutAWindowManager) {
  BareXServer server;
  if (!server.running()) GTEST_SKIP() << server.reason();
  // The process id in the folder name keeps concurrent runs from sharing shots.
  const fs::path dir = fs::temp_directory_path() / ("zelvo_alt_enter_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string command = std::string(ZELVO_BINARY) + " --headless --frames 120 --data " +
                              ZELVO_DATA_DIR + " --screenshot 60:" + (dir / "a.png").string() +
                              " --screenshot 120:" + (dir / "b.png").string();
  // Two shots 60 frames apart let animated points be left out, since they differ between the
  // frames.
  ASSERT_EQ(std::system(command.c_str()), 0);
  TitleFrames title{loadArgb(dir / "a.png"), loadArgb(dir / "b.png")};
  ASSERT_TRUE(title.first && title.second);
  fs::remove_all(dir);
  const char* shots = std::getenv("ZELVO_SHOTS");

  // The windowed area is 640 x 480 centred on a 1024 x 768 screen: (1024 - 640) / 2 = 192 and (768
  // - 480) / 2 = 144.
  const Area windowed = {192, 144, 640, 480};
  const Area whole = {0, 0, 1024, 768};
  const Toggling cases[] = {
      {"windowed", {"--windowed", "--no-dialogs", "--data", ZELVO_DATA_DIR}, windowed, whole},
      {"full_screen", {"--no-dialogs", "--data", ZELVO_DATA_DIR}, whole, windowed},
  };
  for (const Toggling& c : cases) {
    SCOPED_TRACE(c.name);
    GameProcess game(server, c.arguments);
    const Area steps[] = {c.before, c.toggled, c.before};
    for (int step = 0; step < 3; ++step) {
      SCOPED_TRACE(step);
      // Step 0 checks the starting state; steps 1 and 2 each send one Alt+Enter toggle to the
      // current game window.
      if (step > 0) server.press(gameWindow(server)->window, XK_Return, true);
      Area area;
      double share = 0;
      SDL_Surface* screen = nullptr;
      // The first wait is longer because the game must start up first. Each poll frees the
      // previous capture, so only the last capture is left to save and free.
      const bool right = within(step == 0 ? 60 : 20, [&] {
        const auto shown = gameWindow(server);
        if (!shown) return false;
        area = shown->area;
        SDL_FreeSurface(screen);
        screen = server.capture();
        share = shownShare(screen, area, title);
        return sameArea(area, steps[step]) && share > 0.95;
      });
      // Saved after the wait ends, so the file shows the last capture whether or not the step
      // passed.
      if (shots && screen) {
        const fs::path file =
            fs::path(shots) / (std::string(c.name) + "_" + std::to_string(step) + ".png");
        IMG_SavePNG(screen, file.c_str());
      }
      SDL_FreeSurface(screen);
      ASSERT_TRUE(right) << "window " << area.width << " x " << area.height << " at " << area.x
                         << ", " << area.y << " shows " << share * 100 << "% of the picture";
    }
    // Toggling must not have ended the game.
    EXPECT_FALSE(game.exited()) << "the game ended with status " << game.status();
  }
}

}  // namespace
