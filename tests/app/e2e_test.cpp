/*
 * Runs the built game binary through the shell and judges it only from outside: its exit status,
 * its captured stderr and the files it writes. runGame assembles each command and reads the stderr
 * file back. The EndToEnd fixture gives every test its own folder from freshFolder, so outputs and
 * stderr.txt never mix between tests. The checks cover headless screenshots and traces, replay and
 * record round trips, walking the course by clearing scenes, command-line errors, and outputs that
 * cannot be written.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
  int status;
  std::string errors;
};

// Arguments reach the shell as they stand, so quoting is left to the caller; the --data '' check
// below relies on that. prefix goes before the binary, for example an env command that drops
// variables. stdout is discarded.
ProgramRun runGame(const std::string& arguments, const fs::path& dir,
                   const std::string& prefix = "") {
  const fs::path errFile = dir / "stderr.txt";
  const std::string command = prefix + std::string(ZELVO_BINARY) + " " + arguments + " 2>" +
                              errFile.string() + " >/dev/null";
  const int raw = std::system(command.c_str());
  std::ifstream in(errFile);
  std::stringstream errors;
  errors << in.rdbuf();
  // A run ended by a signal gives -1, so a crash can never match an expected status such as 0, 1
  // or 2.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, errors.str()};
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the test, so each test's stderr.txt and outputs stay apart.
    dir_ = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  fs::path dir_;
};

// Counts the lines getline can read, including a last line without a newline; a missing file
// counts 0.
int countLines(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) ++lines;
  return lines;
}

TEST_F(EndToEnd, HeadlessRunWritesScreenshotAndTrace) {
  const fs::path shot = dir_ / "shot.png";
  const fs::path trace = dir_ / "trace.tsv";
  const fs::path frameTimes = dir_ / "frame_times.tsv";
  // 120 frames with a screenshot taken at frame 60, plus a per-frame trace and per-frame timings.
  const ProgramRun run =
      runGame("--headless --data " + std::string(ZELVO_DATA_DIR) +
                  " --frames 120 --screenshot 60:" + shot.string() + " --trace " + trace.string() +
                  " --frame-times " + frameTimes.string(),
              dir_);
  ASSERT_EQ(run.status, 0) << run.errors;
  SDL_Surface* picture = IMG_Load(shot.c_str());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 640);
  EXPECT_EQ(picture->h, 480);
  SDL_FreeSurface(picture);
  // 121 lines for 120 frames: for the trace, that is the header read below plus one row per frame.
  EXPECT_EQ(countLines(trace), 121);
  std::ifstream in(trace);
  std::string header;
  std::getline(in, header);
  // rfind with position 0 only tests the header's start, so columns added after player_x do not
  // break it.
  EXPECT_EQ(header.rfind("frame\tscene\tnext_scene\teyecatch\tplayer_x", 0), 0u);
  EXPECT_EQ(countLines(frameTimes), 121);
}

TEST_F(EndToEnd, MissingMarkerPictureFailsStartupWithItsMessage) {
  const fs::path data = dir_ / "data";
  // A full copy, not links, so removing Hit.png leaves the real data folder untouched.
  fs::copy(ZELVO_DATA_DIR, data, fs::copy_options::recursive);
  fs::remove(data / "Hit.png");
  const ProgramRun run = runGame("--headless --frames 5 --data " + data.string(), dir_);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("DX2D"), std::string::npos) << run.errors;
}

TEST_F(EndToEnd, ReplayIsRecordedBackAsTheSameScript) {
  const fs::path replay = dir_ / "in.txt";
  const fs::path record = dir_ / "out.txt";
  // The recording must come back byte for byte, so runs may be neither split nor merged
  // differently from the script.
  std::ofstream(replay) << "20 -\n15 right\n5 right+z\n10 -\n";
  const ProgramRun run = runGame("--headless --data " + std::string(ZELVO_DATA_DIR) + " --replay " +
                                     replay.string() + " --record " + record.string(),
                                 dir_);
  ASSERT_EQ(run.status, 0) << run.errors;
  std::ifstream in(record);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "20 -\n15 right\n5 right+z\n10 -\n");
}

// Taking each scene's key enemy away walks the whole course: title, stage 1, arena 1,
// stage 2, arena 2, stage 3, arena 3, arena 4, ending.
TEST_F(EndToEnd, CourseMovesOnWhenKeyEnemiesAreCleared) {
  const fs::path trace = dir_ / "trace.tsv";
  std::string clears;
  // Clears at frames 10, 110, ... 710 give 8 clears, one per transition between the 9 scenes; 800
  // frames leave time to reach the last one.
  for (int frame = 10; frame <= 710; frame += 100)
    clears += " --clear-scene " + std::to_string(frame);
  const ProgramRun run = runGame("--headless --data " + std::string(ZELVO_DATA_DIR) +
                                     " --frames 800 --trace " + trace.string() + clears,
                                 dir_);
  ASSERT_EQ(run.status, 0) << run.errors;
  std::ifstream in(trace);
  std::string line;
  std::getline(in, line);
  std::vector<int> scenes;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    int frame = 0;
    int scene = 0;
    row >> frame >> scene;
    // Consecutive rows with the same scene collapse into one entry, leaving the order in which
    // scenes were visited.
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
  }
  // In this numbering stages 1 to 3 are scenes 1 to 3, arenas 1 to 4 are scenes 5 to 8, and the
  // ending is scene 4.
  EXPECT_EQ(scenes, (std::vector<int>{0, 1, 5, 2, 6, 3, 7, 8, 4}));
}

// A short script on stage 1 walks, jumps, dashes, swings and shoots.
TEST_F(EndToEnd, StageOneMovesFromAnInputScript) {
  const fs::path trace = dir_ / "trace.tsv";
  const ProgramRun run = runGame("--headless --scene 1 --data " + std::string(ZELVO_DATA_DIR) +
                                     " --replay " + std::string(ZELVO_FIXTURES) +
                                     "/replays/stage1_moves.txt --trace " + trace.string(),
                                 dir_);
  ASSERT_EQ(run.status, 0) << run.errors;
  std::ifstream in(trace);
  std::string line;
  std::getline(in, line);
  std::set<int> modes;
  int mostProjectiles = 0;
  double firstX = -1;
  double lastX = 0;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::vector<double> v;
    double value = 0;
    while (row >> value) v.push_back(value);
    // Each row must hold 17 numbers; column 4 is player_x as named in the header, column 9 the
    // mode whose values are named at the check below, and column 14 a projectile count.
    ASSERT_EQ(v.size(), 17u);
    modes.insert(static_cast<int>(v[9]));
    mostProjectiles = std::max(mostProjectiles, static_cast<int>(v[14]));
    // firstX starts at -1, so the first row's x is taken as the starting point.
    if (firstX < 0) firstX = v[4];
    lastX = v[4];
  }
  EXPECT_EQ(modes, (std::set<int>{0, 1, 2, 4}));  // ground, rising, falling, dashing
  EXPECT_GE(mostProjectiles, 3);
  // Over the whole script the player ends more than 300 to the right of where it started.
  EXPECT_GT(lastX - firstX, 300);
}

TEST_F(EndToEnd, BadArgumentsAndMissingFilesAreReported) {
  // Status 2 marks a bad command line: a non-numeric count, an unknown option, or a clear at frame
  // 0.
  EXPECT_EQ(runGame("--frames zero", dir_).status, 2);
  EXPECT_EQ(runGame("--bogus", dir_).status, 2);
  EXPECT_EQ(runGame("--clear-scene 0", dir_).status, 2);
  const ProgramRun run = runGame("--headless --data " + std::string(ZELVO_DATA_DIR) + " --replay " +
                                     (dir_ / "nothing.txt").string(),
                                 dir_);
  // A missing replay file is a failure but not a command-line one, so only non-zero is required,
  // with the file's name in stderr.
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("nothing.txt"), std::string::npos);

  // Epoch values out of the accepted range are also command-line errors.
  EXPECT_EQ(runGame("--epoch 9223372036854775000", dir_).status, 2);
  EXPECT_EQ(runGame("--epoch 1000000000001", dir_).status, 2);
  // The quotes pass an empty path through the shell as the data folder.
  EXPECT_EQ(runGame("--data ''", dir_).status, 2);
  // The test's own folder given as a replay script must fail with status 1 and say that it is a
  // folder.
  const ProgramRun folderScript = runGame(
      "--headless --data " + std::string(ZELVO_DATA_DIR) + " --replay " + dir_.string(), dir_);
  EXPECT_EQ(folderScript.status, 1);
  EXPECT_NE(folderScript.errors.find("a folder"), std::string::npos) << folderScript.errors;
}

// Like a trace or a recording that cannot be written, a screenshot that cannot be written
// fails the run.
TEST_F(EndToEnd, AScreenshotThatCannotBeWrittenFailsTheRun) {
  // The no/such subfolders do not exist, so writing the screenshot must fail.
  const ProgramRun run =
      runGame("--headless --data " + std::string(ZELVO_DATA_DIR) +
                  " --frames 5 --screenshot 2:" + (dir_ / "no/such/x.png").string(),
              dir_);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("cannot write the screenshot"), std::string::npos) << run.errors;
}

// Every output's failure ends the run with a line naming the file and the reason.
TEST_F(EndToEnd, OutputsThatCannotBeWrittenFailTheRunWithTheirReason) {
  // Root may write in any folder of its own, but not in /sys.
  const fs::path unwritable = ::geteuid() == 0 ? fs::path("/sys") : dir_ / "locked";
  // The locked folder keeps only read and execute permission for its owner, so nothing can be
  // created in it.
  if (::geteuid() != 0) {
    fs::create_directories(unwritable);
    fs::permissions(unwritable, fs::perms::owner_read | fs::perms::owner_exec);
  }
  // Each output option is tried against each place, six runs in all.
  struct Output {
    const char* what;
    const char* option;  // the file follows it
  } outputs[] = {{"the trace", "--trace "},
                 {"the screenshot", "--screenshot 2:"},
                 {"the recording", "--record "}};
  const struct {
    fs::path file;
    const char* reason;  // empty: any reason
  } places[] = {{"/dev/full", "No space left on device"}, {unwritable / "out", ""}};
  for (const Output& output : outputs) {
    for (const auto& place : places) {
      const ProgramRun run = runGame("--headless --frames 5 --data " + std::string(ZELVO_DATA_DIR) +
                                         " " + output.option + place.file.string(),
                                     dir_);
      // For example: "cannot write the trace /dev/full: No space left on device".
      const std::string said = "cannot write " + std::string(output.what) + " " +
                               place.file.string() + ": " + place.reason;
      EXPECT_EQ(run.status, 1) << output.what << " to " << place.file << "\n" << run.errors;
      EXPECT_NE(run.errors.find(said), std::string::npos) << said << "\n" << run.errors;
    }
  }
  // Gives the owner all permissions on the locked folder again once the checks are done.
  if (::geteuid() != 0) fs::permissions(unwritable, fs::perms::owner_all);
}

// Outputs are written beside their targets and put in place when whole: a run that fails
// leaves earlier outputs as they were, and nothing beside them.
TEST_F(EndToEnd, AFailedRunLeavesEarlierOutputsAlone) {
  // The data is linked file by file without Hit.png, which makes startup fail as in the missing
  // marker picture test.
  const fs::path data = dir_ / "data";
  fs::create_directories(data);
  for (const auto& entry : fs::directory_iterator(ZELVO_DATA_DIR)) {
    if (entry.path().filename() != "Hit.png")
      fs::create_symlink(entry.path(), data / entry.path().filename());
  }
  const fs::path outputs = dir_ / "outputs";
  fs::create_directories(outputs);
  // Each output already exists holding "earlier", so any overwrite shows up in the checks.
  for (const char* name : {"trace.tsv", "shot.png", "keys.txt"})
    std::ofstream(outputs / name) << "earlier";
  const ProgramRun run = runGame("--headless --frames 5 --data " + data.string() + " --trace " +
                                     (outputs / "trace.tsv").string() +
                                     " --screenshot 2:" + (outputs / "shot.png").string() +
                                     " --record " + (outputs / "keys.txt").string(),
                                 dir_);
  EXPECT_EQ(run.status, 1) << run.errors;
  int files = 0;
  // Every file must still read "earlier", and a count of exactly 3 shows that no temporary file
  // was left beside them.
  for (const auto& entry : fs::directory_iterator(outputs)) {
    std::ifstream in(entry.path());
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "earlier") << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 3);
}

// Without a display a window may or may not open, and the sound device may be missing: either
// way the run ends with a status, not a signal, since SDL is quit after its last object.
TEST_F(EndToEnd, AWindowedRunWithoutADisplayEndsCleanly) {
  // env -u removes both display variables for this run only; status -1, a signal, fails the check.
  const ProgramRun run =
      runGame("--windowed --no-dialogs --frames 3 --data " + std::string(ZELVO_DATA_DIR), dir_,
              "env -u DISPLAY -u WAYLAND_DISPLAY ");
  EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status << "\n" << run.errors;
}

}  // namespace
