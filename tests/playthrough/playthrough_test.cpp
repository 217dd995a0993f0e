#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "personal_files.h"
#include "test_folder.h"

// Each leg is a recorded player's input script played through the real program, headless.
// Runs repeat exactly (virtual clock, fixed epoch), so a script that reaches its goal today
// keeps reaching it until someone changes the game's rules or its levels; when that happens,
// play the leg again and record a new script rather than loosening the check.

namespace fs = std::filesystem;

namespace {

struct TraceRow {
  int frame = 0;
  int scene = 0;
  int nextScene = 0;
  double playerX = 0;
  double playerY = 0;
  int playerHp = 0;
};

struct Leg {
  const char* name;
  const char* script;
  int startScene;  // -1: start at the title, as a player does
  int playScene;   // the scene the leg plays through
  int goalScene;   // the scene the leg must reach
  double reachX;   // how far right the player must have walked in the play scene
  // A leg that stops partway up a level ends with the player standing at most this high a y
  // (smaller is higher); 0 leaves the end unchecked.
  double finishAtOrAboveY = 0;
};

// Runs the program headless with these options and a trace into `dir`, its command line
// behind `prefix`; answers the trace's rows, each a row of numbers.
std::vector<std::vector<double>> runHeadless(const std::string& options, const fs::path& dir,
                                             const std::string& prefix = "") {
  const fs::path trace = dir / "trace.tsv";
  const std::string command = prefix + ZELVO_BINARY + " --headless --data " + ZELVO_DATA_DIR +
                              options + " --trace " + trace.string() + " >/dev/null 2>" +
                              (dir / "stderr.txt").string();
  const int raw = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
  std::vector<std::vector<double>> rows;
  std::ifstream in(trace);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::vector<double> v;
    double value = 0;
    while (row >> value) v.push_back(value);
    if (v.size() >= 11) rows.push_back(v);
  }
  return rows;
}

// Names the leg in test listings instead of dumping its bytes.
void PrintTo(const Leg& leg, std::ostream* out) {
  *out << leg.name;
}

class Playthrough : public ::testing::TestWithParam<Leg> {
 protected:
  void SetUp() override { dir_ = freshFolder(GetParam().name); }

  // Plays the leg's script; the program stops by itself after the script's last line.
  std::vector<TraceRow> play(const Leg& leg) {
    std::string options = " --replay " + std::string(ZELVO_FIXTURES) + "/playthrough/" + leg.script;
    if (leg.startScene >= 0) options += " --scene " + std::to_string(leg.startScene);
    std::vector<TraceRow> rows;
    for (const std::vector<double>& v : runHeadless(options, dir_)) {
      rows.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), v[4],
                      v[5], static_cast<int>(v[8])});
    }
    return rows;
  }

  fs::path dir_;
};

TEST_P(Playthrough, LegReachesItsGoalAlive) {
  const Leg& leg = GetParam();
  const std::vector<TraceRow> rows = play(leg);
  ASSERT_FALSE(rows.empty());
  double furthestX = 0;
  int goalFrame = 0;
  for (const TraceRow& row : rows) {
    if (row.scene == leg.playScene) {
      ASSERT_GT(row.playerHp, 0) << "the player died at frame " << row.frame << ", x "
                                 << row.playerX << ", y " << row.playerY;
      furthestX = std::max(furthestX, row.playerX);
    }
    EXPECT_NE(row.scene, 9) << "game over at frame " << row.frame;
    if (row.scene == leg.goalScene && goalFrame == 0) goalFrame = row.frame;
  }
  EXPECT_GT(goalFrame, 0) << "scene " << leg.goalScene << " never began";
  EXPECT_GE(furthestX, leg.reachX);
  if (leg.finishAtOrAboveY > 0) {
    EXPECT_LE(rows.back().playerY, leg.finishAtOrAboveY) << "the player ended lower down";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Legs, Playthrough,
    ::testing::Values(
        // Striking the START sign on the title opens stage 1.
        Leg{"TitleToStageOne", "title_to_stage1.txt", -1, 0, 1, 200},
        // Walking stage 1 to its gate at the far right and destroying it opens the first arena.
        Leg{"StageOneToGate", "stage1_to_gate.txt", 1, 1, 5, 4500},
        // Shooting the big cat down in the first arena opens stage 2.
        Leg{"ArenaOneBoss", "arena1_boss.txt", 5, 5, 2, 0},
        // Stage 2 down the shaft, along the bottom corridor, up the climbing rooms to its gate;
        // destroying it opens the second arena.
        Leg{"StageTwoToGate", "stage2_to_gate.txt", 2, 2, 6, 4300},
        // Firing from the floor at the oil blob in the second arena opens stage 3.
        Leg{"ArenaTwoBoss", "arena2_boss.txt", 6, 6, 3, 0}),
    [](const ::testing::TestParamInfo<Leg>& info) { return std::string(info.param.name); });

}  // namespace

// The whole course in one run from a plain start, as a player plays it: title, the three
// stages and four arenas, the ending and back to the title, never dying. The script was found
// by tools/bot leg by leg; when a change to play breaks it, find the legs again (README).
namespace {

struct CourseRow {
  int frame = 0;
  int scene = 0;
  int playerHp = 0;
  int playerMode = 0;
  int score = 0;
};

long long epochOfScript(const fs::path& script) {
  std::ifstream in(script);
  std::string first;
  std::getline(in, first);
  long long epoch = -1;
  std::sscanf(first.c_str(), "# epoch %lld", &epoch);
  return epoch;
}

std::vector<CourseRow> playCourse(const fs::path& script, long long epoch, const fs::path& dir,
                                  const std::string& prefix = "") {
  const std::string options = " --epoch " + std::to_string(epoch) + " --replay " + script.string();
  std::vector<CourseRow> rows;
  for (const std::vector<double>& v : runHeadless(options, dir, prefix)) {
    rows.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[8]),
                    static_cast<int>(v[9]), static_cast<int>(v[10])});
  }
  return rows;
}

TEST(Course, TheWholeCourseIsBeatenFromTheTitleBackToTheTitleWithoutDying) {
  const fs::path script = fs::path(ZELVO_FIXTURES) / "playthrough" / "course.txt";
  const long long epoch = epochOfScript(script);
  ASSERT_GE(epoch, 0) << "the course script must begin with '# epoch N'";
  const std::vector<CourseRow> rows = playCourse(script, epoch, freshFolder("course"));
  ASSERT_FALSE(rows.empty());

  std::vector<int> scenes;
  int endingScore = -1;
  for (const CourseRow& row : rows) {
    if (scenes.empty() || scenes.back() != row.scene) scenes.push_back(row.scene);
    const bool hasWorld = row.scene != 4 && row.scene != 9;
    if (hasWorld) {
      ASSERT_GT(row.playerHp, 0) << "the player died at frame " << row.frame;
      ASSERT_NE(row.playerMode, 5) << "the player died at frame " << row.frame;
    }
    if (row.scene == 4) endingScore = row.score;
  }
  EXPECT_EQ(scenes, (std::vector<int>{0, 1, 5, 2, 6, 3, 7, 8, 4, 0}));
  EXPECT_EQ(endingScore, 30800) << "the score shown with the ending";
}

// A replay plays the frames its script describes whoever runs it: a player's own files, full
// of odd values, change no row of the trace, and the replay leaves them as they were.
TEST(Course, PlaysTheSameWhateverThePlayersOwnFilesSay) {
  const fs::path script = fs::path(ZELVO_FIXTURES) / "playthrough" / "course.txt";
  const long long epoch = epochOfScript(script);
  const fs::path plain = freshFolder("course");
  const fs::path personal = freshFolder("course_personal");
  const PersonalHome home = writeOddPersonalFiles(personal / "home");
  const auto personalBefore = filesUnder(home.home);
  ASSERT_FALSE(playCourse(script, epoch, plain).empty());
  ASSERT_FALSE(playCourse(script, epoch, personal, home.environment).empty());
  EXPECT_EQ(filesUnder(home.home), personalBefore) << "a replay changed the player's own files";
  const auto plainFiles = filesUnder(plain);
  const auto personalFiles = filesUnder(personal);
  ASSERT_EQ(plainFiles.count("trace.tsv"), 1u);
  ASSERT_EQ(personalFiles.count("trace.tsv"), 1u);
  EXPECT_TRUE(plainFiles.at("trace.tsv") == personalFiles.at("trace.tsv"));
}

}  // namespace
