#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "media/sdl/sdl_audio.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// One row of fixtures/broken/cases.txt.
struct BrokenFile {
  std::string fixture;   // a file of fixtures/broken, "folder" or "fifo"
  std::string replaces;  // the data file it stands in for
  std::string outcome;   // loads, plays or refused
  std::vector<std::string> stderrHolds;
};

void PrintTo(const BrokenFile& c, std::ostream* out) {
  *out << c.fixture << " as " << c.replaces;
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<BrokenFile> readCases() {
  std::ifstream in(std::string(ZELVO_FIXTURES) + "/broken/cases.txt");
  std::vector<BrokenFile> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    BrokenFile c;
    words >> c.fixture >> c.replaces >> c.outcome;
    std::string rest;
    std::getline(words, rest);
    std::istringstream texts(rest);
    std::string text;
    while (std::getline(texts, text, '|')) {
      if (!trimmed(text).empty()) c.stderrHolds.push_back(trimmed(text));
    }
    cases.push_back(c);
  }
  return cases;
}

std::string caseName(const ::testing::TestParamInfo<BrokenFile>& info) {
  std::string name = info.param.fixture + "_as_" + info.param.replaces;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

class BrokenFiles : public ::testing::TestWithParam<BrokenFile> {
 protected:
  void SetUp() override {
    dir_ = freshFolder(caseName({GetParam(), 0}));
    fs::create_directories(dir_ / "data");
  }

  // The real data folder, linked file by file, with one file replaced.
  fs::path dataWithBrokenFile() {
    const BrokenFile& c = GetParam();
    const fs::path data = dir_ / "data";
    for (const auto& entry : fs::directory_iterator(ZELVO_DATA_DIR)) {
      if (entry.path().filename() != c.replaces) {
        fs::create_symlink(entry.path(), data / entry.path().filename());
      }
    }
    if (c.fixture == "folder") {
      fs::create_directory(data / c.replaces);
    } else if (c.fixture == "fifo") {
      EXPECT_EQ(::mkfifo((data / c.replaces).c_str(), 0600), 0);
    } else {
      fs::copy_file(fs::path(ZELVO_FIXTURES) / "broken" / c.fixture, data / c.replaces);
    }
    return data;
  }

  fs::path dir_;
};

// Title, then stage 1 from frame 10, then shutdown: the paths where music starts and stops.
// A hang is killed and fails the case instead of blocking the run.
TEST_P(BrokenFiles, EndAsTheTableSays) {
  const BrokenFile& c = GetParam();
  const fs::path data = dataWithBrokenFile();
  const fs::path errors = dir_ / "stderr.txt";
  const std::string command = "timeout -s KILL 120 " + std::string(ZELVO_BINARY) +
                              " --headless --frames 150 --clear-scene 10 --data " + data.string() +
                              " >/dev/null 2>" + errors.string();
  const int raw = std::system(command.c_str());
  std::ifstream in(errors);
  std::stringstream text;
  text << in.rdbuf();
  const std::string said = text.str();

  // 134 is an abort, 137 a hang killed by the timeout, 139 a segmentation fault.
  ASSERT_TRUE(WIFEXITED(raw)) << said;
  EXPECT_EQ(WEXITSTATUS(raw), c.outcome == "refused" ? 1 : 0) << said;
  for (const std::string& expected : c.stderrHolds) {
    EXPECT_NE(said.find(expected), std::string::npos) << "no \"" << expected << "\" in\n" << said;
  }
  if (c.outcome == "loads") {
    EXPECT_EQ(said.find("zelvo: " + c.replaces), std::string::npos) << said;
  }
}

// What the synthesiser makes of the piece, in a child process: 0 when a refused piece stayed
// unplayed and an accepted one played, 3 when the audio thread hung, 4 when the piece was
// refused though the table says it loads, 5 when no audio device opened.
int playThroughTheSynthesiser(const fs::path& piece, bool accepted) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The disk driver mixes buffer by buffer in real time, as a sound card would ask.
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    int status = 0;
    {
      SdlAudio audio;
      if (!audio.openDevice()) ::_exit(5);
      const MusicId music = audio.loadMusic(piece.string());
      if ((music != 0) != accepted) status = 4;
      audio.playMusic(music);
      SDL_Delay(500);
      audio.stopMusic();
      audio.releaseMusic(music);
      if (audio.stuck()) ::_exit(3);
      audio.closeDevice();
    }
    ::_exit(status);
  }
  // Beyond the audio guard's own patience, in case the guard itself is what hangs.
  for (int waited = 0; waited < 600; ++waited) {
    int raw = 0;
    if (::waitpid(child, &raw, WNOHANG) == child) return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    ::usleep(100000);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return 137;
}

// The music rows of the table.
class BrokenMusic : public BrokenFiles {};

std::vector<BrokenFile> musicCases() {
  std::vector<BrokenFile> music;
  for (const BrokenFile& c : readCases()) {
    if (fs::path(c.replaces).extension() == ".mid") music.push_back(c);
  }
  return music;
}

TEST_P(BrokenMusic, NeverHangsTheSynthesiser) {
  const BrokenFile& c = GetParam();
  const fs::path piece = dataWithBrokenFile() / c.replaces;
  EXPECT_EQ(playThroughTheSynthesiser(piece, c.outcome == "loads"), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenFiles, ::testing::ValuesIn(readCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Table, BrokenMusic, ::testing::ValuesIn(musicCases()), caseName);

}  // namespace
