#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// Without a window manager nobody gives SDL's message boxes the keyboard. A stage whose
// backdrop is missing raises four boxes in a row at start-up; Enter and Escape must dismiss
// every one, after which the game ends with status 1. Needs Xvfb and xdotool.
TEST(MessageBoxKeys, EnterAndEscapeDismissTheBoxesWithoutAWindowManager) {
  if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
    GTEST_SKIP() << "needs Xvfb and xdotool";
  }
  const fs::path data = freshFolder("message_box_keys");
  fs::copy(ZELVO_DATA_DIR, data, fs::copy_options::recursive);
  fs::remove(data / "haikei1.png");
  const std::string command = "bash " +
                              (fs::path(ZELVO_FIXTURES) / "message_box_keys.sh").string() + " " +
                              ZELVO_BINARY + " " + data.string();
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1) << "99 means the boxes did not go away";
}

}  // namespace
