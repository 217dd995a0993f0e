#include <SDL_image.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "bare_x_server.h"

namespace fs = std::filesystem;

namespace {

using Shown = BareXServer::Shown;

std::optional<Shown> named(const BareXServer& server, bool game) {
  for (const Shown& shown : server.windows()) {
    if ((shown.name == "Zelvo") == game) return shown;
  }
  return std::nullopt;
}

// How many pixels of the game window outside the box differ from its top-left pixel.
int leftovers(SDL_Surface* screen, const Shown& game, const Shown& box) {
  const Uint32* pixels = static_cast<const Uint32*>(screen->pixels);
  const int stride = screen->pitch / 4;
  const Uint32 ground = pixels[game.area.y * stride + game.area.x];
  int count = 0;
  for (int y = game.area.y; y < game.area.y + game.area.height; ++y) {
    for (int x = game.area.x; x < game.area.x + game.area.width; ++x) {
      const bool underBox = x >= box.area.x && x < box.area.x + box.area.width + 2 &&
                            y >= box.area.y && y < box.area.y + box.area.height + 2;
      if (!underBox && pixels[y * stride + x] != ground) ++count;
    }
  }
  return count;
}

// Without a window manager every box of a failed start-up sits in the middle of the game
// window, across, and wholly over it, and the window shows nothing the boxes before it left
// behind. ZELVO_SHOTS names a
// folder to keep what the screen showed with each box.
TEST(MessageBoxPlace, EachBoxIsCentredOverACleanGameWindowWithoutAWindowManager) {
  BareXServer server;
  if (!server.running()) GTEST_SKIP() << server.reason();
  const fs::path data = fs::temp_directory_path() / ("zelvo_box_place_" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::copy(ZELVO_DATA_DIR, data, fs::copy_options::recursive);
  fs::remove(data / "haikei1.png");
  const char* shots = std::getenv("ZELVO_SHOTS");
  {
    GameProcess game(server, {"--windowed", "--data", data.string(), "--scene", "1"});
    // The first two boxes (the controller, the map) are checked; the rest are only dismissed.
    for (int box = 0; box < 2; ++box) {
      SCOPED_TRACE(box);
      std::optional<Shown> window;
      std::optional<Shown> shown;
      ASSERT_TRUE(within(60, [&] {
        window = named(server, true);
        shown = named(server, false);
        return window && shown;
      }));
      const BareXServer::Area& boxArea = shown->area;
      const BareXServer::Area& gameArea = window->area;
      EXPECT_NEAR(boxArea.x + boxArea.width / 2, gameArea.x + gameArea.width / 2, 1);
      EXPECT_GE(boxArea.y, gameArea.y);
      EXPECT_LE(boxArea.y + boxArea.height, gameArea.y + gameArea.height);
      SDL_Delay(300);
      SDL_Surface* screen = server.capture();
      ASSERT_TRUE(screen);
      if (shots) {
        IMG_SavePNG(screen, (fs::path(shots) / ("box_" + std::to_string(box) + ".png")).c_str());
      }
      EXPECT_EQ(leftovers(screen, *window, *shown), 0);
      SDL_FreeSurface(screen);
      // A key sent before the box listens for it is lost: it is sent again until the box goes.
      const KeySym key = box % 2 ? XK_Escape : XK_Return;
      int polls = 0;
      ASSERT_TRUE(within(20, [&] {
        for (const Shown& still : server.windows()) {
          if (still.window != shown->window) continue;
          if (polls++ % 20 == 0) server.press(shown->window, key);
          return false;
        }
        return true;
      }));
    }
    int polls = 0;
    ASSERT_TRUE(within(60, [&] {
      if (std::optional<Shown> box = named(server, false); box && polls++ % 20 == 0) {
        server.press(box->window, XK_Return);
      }
      return game.exited();
    }));
    EXPECT_EQ(game.status(), 1);
  }
  fs::remove_all(data);
}

}  // namespace
