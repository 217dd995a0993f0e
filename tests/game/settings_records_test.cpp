/*
 * Checks the settings text format and the records file end to end. Formatting then parsing gives
 * back equal values, and each unusable settings line costs one problem and is skipped. Damaged
 * settings files load as defaults with complaints on stderr, and damaged records files are moved
 * aside to records.bad before fresh records start. It also checks that writeFileAtomically creates
 * missing folders, replaces whole files and fails with a reason. TempFolder and readAll work in
 * raw bytes, so damaged contents reach disk and come back unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/system.h"
#include "core/user_folders.h"
#include "game/records.h"
#include "game/settings.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// Key-name check handed to parseSettings and loadSettings. Any one-character name and six named
// keys pass, so Escape and Nonsense Key fail it.
bool anyKeyName(const std::string& name) {
  return name.size() == 1 || name == "Up" || name == "Down" || name == "Left" || name == "Right" ||
         name == "Return" || name == "Space";
}

struct TempFolder {
  explicit TempFolder(const std::string& name) : path(freshFolder(name)) {}
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path / name, std::ios::binary) << bytes;
  }
  fs::path path;
};

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(Settings, WrittenSettingsReadBackTheSame) {
  Settings changed;
  changed.musicVolume = 3;
  changed.effectsVolume = 0;
  changed.fullScreen = false;
  changed.windowScale = 4;
  changed.integerScale = true;
  changed.keys[4] = "Space";
  changed.keys[kPauseKey] = "Return";
  changed.assists = {.gameSpeed = 60, .invincible = true, .continueWhereFell = true};
  std::vector<std::string> problems;
  EXPECT_EQ(parseSettings(formatSettings(changed), anyKeyName, problems), changed);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(parseSettings(formatSettings(Settings{}), anyKeyName, problems), Settings{});
}

TEST(Settings, UnusableLinesAreSkippedOneProblemEach) {
  struct Case {
    const char* line;
    const char* reasonHas;
  };
  const Case cases[] = {
      {"music_volume = 11", "from 0 to 10"}, {"music_volume = -1", "from 0 to 10"},
      {"window_scale = 2x", "from 1 to 4"},  {"full_screen = yes", "on or off"},
      {"assist_game_speed = 75", "100, 90"}, {"key_jump = Escape", "Escape"},
      {"key_jump = Nonsense Key", "no key"}, {"key_jump = Up", "already set for up"},
      {"colour = blue", "unknown setting"},  {"just words", "name = value"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    const Settings read = parseSettings(std::string("# header\n\n") + c.line +
                                            "\n"
                                            "effects_volume = 4\n",
                                        anyKeyName, problems);
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_NE(problems[0].find("line 3: "), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.reasonHas), std::string::npos) << problems[0];
    Settings expected;
    expected.effectsVolume = 4;
    EXPECT_EQ(read, expected) << c.line;
  }
}

TEST(Settings, DamagedFilesGiveDefaultsAndStderrLines) {
  TempFolder folder("settings");
  struct Case {
    const char* name;
    std::string bytes;
    bool complains;
  };
  const Case cases[] = {
      {"empty", "", false},
      {"junk", std::string("\x00\xff\x13zz\n\x7f\x80=\x01\n", 10), true},
      {"huge", std::string(1 << 20, 'a'), true},
      {"bad values", "music_volume = loud\nwindow_scale = 0\n", true},
  };
  for (const Case& c : cases) {
    folder.write(c.name, c.bytes);
    testing::internal::CaptureStderr();
    // Every case must read as defaults. The empty file does so silently, while the others must
    // name the file's path on stderr, so stderr is captured around each load.
    const Settings read = loadSettings((folder.path / c.name).string(), anyKeyName);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, Settings{}) << c.name;
    EXPECT_EQ(!err.empty(), c.complains) << c.name << ": " << err;
    if (c.complains) {
      EXPECT_NE(err.find((folder.path / c.name).string()), std::string::npos);
    }
  }
  testing::internal::CaptureStderr();
  // A missing file is not an error: it gives defaults and nothing on stderr.
  EXPECT_EQ(loadSettings((folder.path / "missing").string(), anyKeyName), Settings{});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Settings, ManyBadLinesAreSummedUp) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "junk\n";
  TempFolder folder("settings_many");
  folder.write("settings.ini", text);
  testing::internal::CaptureStderr();
  loadSettings((folder.path / "settings.ini").string(), anyKeyName);
  const std::string err = testing::internal::GetCapturedStderr();
  // With 1000 bad lines, at most ten are reported one by one (1000 - 990) and the rest are summed
  // up in one line, keeping stderr under 12 lines.
  EXPECT_LT(std::count(err.begin(), err.end(), '\n'), 12);
  EXPECT_NE(err.find("990 more lines skipped"), std::string::npos) << err;
}

TEST(UserFiles, AtomicWriteReplacesWholeAndFailsCleanlyInAnUnwritableFolder) {
  TempFolder folder("atomic");
  const std::string file = (folder.path / "deeper" / "settings.ini").string();
  std::string reason;
  // The deeper folder does not exist yet, so the first write must create it.
  ASSERT_TRUE(writeFileAtomically(file, "first\n", reason)) << reason;
  ASSERT_TRUE(writeFileAtomically(file, "second\n", reason)) << reason;
  EXPECT_EQ(readAll(file), "second\n");
  // Exactly one entry after two writes means no temporary file is left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path / "deeper"), {}), 1);

  // A folder that cannot be made, even by root: its parent is a plain file.
  folder.write("plain", "not a folder");
  const std::string unwritable = (folder.path / "plain" / "zelvo" / "settings.ini").string();
  EXPECT_FALSE(writeFileAtomically(unwritable, "third\n", reason));
  EXPECT_NE(reason.find("cannot make the folder"), std::string::npos) << reason;
  // saveSettings and saveRecords also return false for the same path.
  EXPECT_FALSE(saveSettings(unwritable, Settings{}, reason));
  EXPECT_FALSE(saveRecords(unwritable, Records{}, reason));
  // A file that is a folder cannot be replaced, and nothing is left behind.
  fs::create_directories(folder.path / "taken" / "settings.ini");
  EXPECT_FALSE(writeFileAtomically((folder.path / "taken" / "settings.ini").string(), "x", reason));
  // The failed replace leaves the folder holding only the settings.ini directory.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path / "taken"), {}), 1);
}

TEST(Records, WrittenRecordsReadBackTheSame) {
  Records records;
  noteSceneReached(records.plain, 1);
  noteSceneReached(records.plain, 5);
  noteRunEnded(records.plain, 12345, true, 54321);
  noteSceneReached(records.assisted, 8);
  noteRunEnded(records.assisted, 99999, false, 0);
  Records read;
  ASSERT_TRUE(parseRecords(formatRecords(records), read));
  EXPECT_EQ(read, records);
  // Scene 0 reads as reached though it was never noted, and scene 8 counts though only the
  // assisted set reached it.
  EXPECT_TRUE(read.reached(0));
  EXPECT_TRUE(read.reached(8));
  EXPECT_FALSE(read.reached(2));
}

TEST(Records, OnlyBetterRunsAreNewRecords) {
  RecordSet set;
  // noteRunEnded takes the score, whether an ending was reached, and the run time. An equal score
  // is no record, and a time counts only on runs that reach an ending and only when it is lower.
  EXPECT_TRUE(noteRunEnded(set, 100, false, 0).score);
  EXPECT_FALSE(noteRunEnded(set, 100, false, 0).any());
  const NewRecords first = noteRunEnded(set, 50, true, 9000);
  EXPECT_TRUE(first.time);
  EXPECT_FALSE(first.score);
  EXPECT_FALSE(noteRunEnded(set, 0, true, 9001).time);
  EXPECT_TRUE(noteRunEnded(set, 0, true, 8999).time);
  EXPECT_EQ(set.endingsSeen, 3);
  // The times fit sixtieths of a second cut to whole seconds: 8999 / 60 = 149 s = 2:29, and 43500
  // / 60 = 725 s = 12:05, with minutes not rolled into hours.
  EXPECT_EQ(formatRunTime(8999), "2:29");
  EXPECT_EQ(formatRunTime(60 * 60 * 12 + 5 * 60), "12:05");
}

TEST(Records, DamagedFileIsSetAsideAndFreshRecordsStart) {
  TempFolder folder("records");
  Records kept;
  kept.plain.bestScore = 700;
  const std::string cases[] = {
      "",
      std::string("\x00\x01\xfe junk", 9),
      formatRecords(kept) + "best_score = many\n",
      formatRecords(kept) + "scenes_reached = 1 12\n",
      std::string(1 << 20, '#'),
  };
  for (const std::string& bytes : cases) {
    const fs::path file = folder.path / "records";
    // Removing records.bad first means each case's copy is checked on its own.
    fs::remove(folder.path / "records.bad");
    folder.write("records", bytes);
    testing::internal::CaptureStderr();
    // Each damaged file, the empty one included, yields fresh records. It is moved to records.bad
    // with its bytes intact, no records file is left, and stderr names the new path.
    EXPECT_EQ(loadRecords(file.string()), Records{});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("records.bad"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(readAll(folder.path / "records.bad"), bytes);
  }
  folder.write("records", formatRecords(kept));
  EXPECT_EQ(loadRecords((folder.path / "records").string()), kept);
}

// A player's folder often has a name beyond ASCII (the user's own name on Windows); the game
// passes file names as UTF-8.
TEST(Records, AFolderNamedBeyondAsciiKeepsAndSetsAsideRecords) {
  TempFolder folder("records");
  const fs::path home = folder.path / fs::path(u8"Jos\u00e9 \u30bc\u30eb");
  fs::create_directories(home);
  // utf8Name turns the path into the UTF-8 string that saveRecords and loadRecords take.
  const std::string file = utf8Name(home / "records");
  Records kept;
  kept.plain.bestScore = 900;
  std::string reason;
  ASSERT_TRUE(saveRecords(file, kept, reason)) << reason;
  EXPECT_EQ(loadRecords(file), kept);
  std::ofstream(home / "records", std::ios::binary) << "junk";
  testing::internal::CaptureStderr();
  EXPECT_EQ(loadRecords(file), Records{});
  // The complaint is captured only to keep it out of the test output.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(readAll(home / "records.bad"), "junk");
}
