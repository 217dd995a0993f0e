#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "personal_files.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// The failures a test program reported: each failure with the lines that explain it.
std::string failuresIn(const fs::path& output) {
  std::ifstream in(output);
  std::string said;
  int explaining = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with(": Failure")) explaining = 5;
    if (explaining > 0 || line.starts_with("[  FAILED  ]")) said += line + "\n";
    if (explaining > 0) --explaining;
  }
  return said;
}

// No test reads or writes the files of whoever runs the suite: the test programs that build
// the game's input and run the game pass with a player's home full of odd files, a controller
// mapping and a data folder of their own in the environment, and leave that home as it was.
TEST(OwnHome, TestProgramsPassWithOddPersonalFilesAndLeaveThemAlone) {
  const fs::path dir = freshFolder("player");
  const PersonalHome home = writeOddPersonalFiles(dir / "home");
  const auto before = filesUnder(home.home);
  for (const char* program : {TEST_CORE, TEST_MEDIA, TEST_APP}) {
    const fs::path output = dir / (fs::path(program).filename().string() + ".txt");
    // The message-box test drives a display for minutes and reads no personal file.
    const std::string command = home.environment + "ZELVO_DATA=" + (dir / "nowhere").string() +
                                " " + program + " --gtest_filter=-MessageBoxKeys.* >" +
                                output.string() + " 2>&1";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << program << ":\n" << failuresIn(output);
  }
  EXPECT_EQ(filesUnder(home.home), before) << "a test changed the player's own files";
}

}  // namespace
