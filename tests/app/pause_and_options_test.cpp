/*
 * Runs the game binary headless with HOME, XDG_CONFIG_HOME and XDG_DATA_HOME pointed into a
 * per-test folder, so settings.ini under config/zelvo and records under share/zelvo are read and
 * written there only. Each test writes key scripts into that folder, runs the game one or more
 * times, and compares the traces, recordings, screenshots and kept files between runs. Traces are
 * compared byte for byte, so any difference in play fails a check. Settings and records persist
 * between the runs of one test, which is the state several tests rely on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// Binary read of a whole file; a missing file gives an empty string.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test runs the game with its own config and data-home folders.
class PauseAndOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  fs::path config() const { return dir_ / "config"; }
  fs::path share() const { return dir_ / "share"; }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  // Every run is headless with the real data folder; the variables are set only for this shell
  // command. A run ended by a signal gives status -1.
  ProgramRun run(const std::string& arguments) const {
    const fs::path errFile = dir_ / "stderr.txt";
    const std::string command = "HOME=" + dir_.string() + " XDG_CONFIG_HOME=" + config().string() +
                                " XDG_DATA_HOME=" + share().string() + " " + ZELVO_BINARY +
                                " --headless --data " + ZELVO_DATA_DIR + " " + arguments + " 2>" +
                                errFile.string() + " >/dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readAll(errFile)};
  }

  fs::path dir_;
};

TEST_F(PauseAndOptions, APauseInStageOneLeavesTheTraceAndTheRecordingAsWithout) {
  const std::string play = "200 right\n60 right+z\n";
  const std::string after = "100 -\n300 right\n";
  write("plain.txt", play + after);
  // The paused script inserts a pause, 600 idle frames and enter between the same play and after
  // runs.
  write("paused.txt", play + "1 p\n600 -\n1 enter\n" + after);
  ASSERT_EQ(run("--scene 1 --replay " + (dir_ / "plain.txt").string() + " --trace " +
                (dir_ / "plain.tsv").string())
                .status,
            0);
  const ProgramRun paused =
      run("--scene 1 --replay " + (dir_ / "paused.txt").string() + " --trace " +
          (dir_ / "paused.tsv").string() + " --record " + (dir_ / "recorded.txt").string() +
          " --screenshot 600:" + (dir_ / "paused.png").string());
  ASSERT_EQ(paused.status, 0) << paused.errors;
  const std::string trace = readAll(dir_ / "plain.tsv");
  // Over 24000 bytes, so the traces cover many frames and their equality means something.
  EXPECT_GT(trace.size(), 600u * 40);
  // The traces must match, so frames spent paused add no rows and change nothing in play.
  EXPECT_TRUE(readAll(dir_ / "paused.tsv") == trace) << "the traces differ";
  // The recording holds neither the pause nor the menu keys, only the game's own runs.
  EXPECT_EQ(readAll(dir_ / "recorded.txt"), "200 right\n60 right+z\n100 -\n300 right\n");
  EXPECT_TRUE(fs::exists(dir_ / "paused.png"));
}

TEST_F(PauseAndOptions, OptionsSetThroughTheMenusAreKeptForTheNextRun) {
  // Pause, Options; music 10 -> 7, effects -> 0, full screen off, scale 2, whole-number
  // scaling on; Assists: speed 80, invincibility and continue on; back out and continue.
  write("menus.txt",
        "1 p\n1 -\n1 down\n1 -\n1 z\n1 -\n"
        "1 left\n1 -\n1 left\n1 -\n1 left\n1 -\n1 down\n"
        "1 -\n1 left\n1 -\n1 left\n1 -\n1 left\n1 -\n1 left\n1 -\n1 left\n1 -\n1 left\n1 -\n"
        "1 left\n1 -\n1 left\n1 -\n1 left\n1 -\n1 left\n1 -\n1 down\n"
        "1 -\n1 z\n1 -\n1 down\n1 -\n1 right\n1 -\n1 down\n1 -\n1 enter\n1 -\n"
        "1 down\n1 -\n1 down\n1 -\n1 down\n1 -\n1 z\n"
        "1 -\n1 left\n1 -\n1 left\n1 -\n1 down\n1 -\n1 z\n1 -\n1 down\n1 -\n1 enter\n"
        "1 -\n1 back\n1 -\n1 back\n1 -\n1 x\n10 -\n");
  const ProgramRun first = run("--replay " + (dir_ / "menus.txt").string());
  ASSERT_EQ(first.status, 0) << first.errors;
  // The menus' choices are written to settings.ini under config/zelvo.
  const std::string kept = readAll(config() / "zelvo" / "settings.ini");
  for (const char* line :
       {"music_volume = 7\n", "effects_volume = 0\n", "full_screen = off\n", "window_scale = 2\n",
        "whole_number_scaling = on\n", "assist_game_speed = 80\n", "assist_invincible = on\n",
        "assist_continue_where_fell = on\n", "key_jump = Z\n", "key_pause = P\n"}) {
    EXPECT_NE(kept.find(line), std::string::npos) << line << " not in\n" << kept;
  }
  // The file must start with a comment line.
  EXPECT_EQ(kept.rfind("#", 0), 0u);

  // The next run reads them back without a complaint and leaves the file alone; the command
  // line's choices are for its run only.
  const ProgramRun next = run("--frames 5 --windowed --scale 3");
  EXPECT_EQ(next.status, 0);
  // No mention of settings in stderr means the file was read without a complaint.
  EXPECT_EQ(next.errors.find("settings"), std::string::npos) << next.errors;
  // The file must be byte-identical, though --windowed and --scale 3 differ from what it holds.
  EXPECT_EQ(readAll(config() / "zelvo" / "settings.ini"), kept);
}

TEST_F(PauseAndOptions, DamagedOrUnwritableFilesAreReportedAndTheGamePlays) {
  // One damaged pair of files per case, with the settings complaint expected, if any.
  struct Case {
    const char* name;
    std::string settings;
    std::string records;
    const char* settingsComplaint;  // "" when none is due
  };
  // The junk strings are built with explicit lengths so their NUL bytes are kept; 4 << 20 is
  // 4194304 bytes.
  const Case cases[] = {
      {"empty", "", "", ""},
      {"junk", std::string("\x89PNG\x00\xff\n=\x01\n", 10), std::string("\x00\x01\x02", 3),
       "line 1"},
      {"huge", std::string(4 << 20, 'x'), std::string(4 << 20, '#'), "larger than"},
      {"bad values", "music_volume = 99\nkey_jump = Escape\nspeed = fast\n",
       "# Zelvo records\nbest_score = -5\n", "line 2"},
  };
  for (const Case& c : cases) {
    // Each case starts from freshly made folders.
    fs::remove_all(config());
    fs::remove_all(share());
    fs::create_directories(config() / "zelvo");
    fs::create_directories(share() / "zelvo");
    std::ofstream(config() / "zelvo" / "settings.ini", std::ios::binary) << c.settings;
    std::ofstream(share() / "zelvo" / "records", std::ios::binary) << c.records;
    const ProgramRun game = run("--keep-records --scene 1 --frames 60");
    EXPECT_EQ(game.status, 0) << c.name << ": " << game.errors;
    // An empty complaint skips the settings checks.
    if (*c.settingsComplaint) {
      EXPECT_NE(game.errors.find("settings.ini: "), std::string::npos) << c.name;
      EXPECT_NE(game.errors.find(c.settingsComplaint), std::string::npos)
          << c.name << ": " << game.errors;
    }
    // In every case, the empty one included, the records file is moved to records.bad with the
    // same bytes, reported in stderr, and a records file is made again.
    EXPECT_NE(game.errors.find("records.bad"), std::string::npos) << c.name << ": " << game.errors;
    EXPECT_EQ(readAll(share() / "zelvo" / "records.bad"), c.records) << c.name;
    EXPECT_TRUE(fs::exists(share() / "zelvo" / "records")) << c.name;
  }

  // Folders that cannot be made (a plain file stands where they belong): one line each, and
  // the game plays on, menus and all.
  fs::remove_all(config());
  fs::remove_all(share());
  // Plain files where the config and share folders belong stop the zelvo folders from being made.
  write("config", "a file");
  write("share", "a file");
  // The menus change a setting, so the game tries to keep the settings during the run.
  write("menus.txt", "1 p\n1 -\n1 down\n1 -\n1 z\n1 -\n1 left\n1 -\n1 left\n1 -\n1 x\n1 -\n1 x\n");
  const ProgramRun blocked =
      run("--keep-records --scene 1 --replay " + (dir_ / "menus.txt").string() + " --frames 60");
  EXPECT_EQ(blocked.status, 0) << blocked.errors;
  EXPECT_NE(blocked.errors.find("cannot keep the settings"), std::string::npos) << blocked.errors;
  EXPECT_NE(blocked.errors.find("cannot keep the records"), std::string::npos) << blocked.errors;
  // Counts the occurrences of a text in stderr, each search starting one character after the last
  // hit.
  const auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = blocked.errors.find(what); at != std::string::npos;
         at = blocked.errors.find(what, at + 1)) {
      ++n;
    }
    return n;
  };
  // However many times the menus try to keep settings, only one line is printed.
  EXPECT_EQ(count("cannot keep the settings"), 1u) << blocked.errors;
}

TEST_F(PauseAndOptions, AnAssistedRecordingReplaysTheSameRun) {
  // 40 repetitions of 29 frames give 1160 frames of play with two assist headers.
  std::string keys = "assist invincible\nassist game_speed 70\n";
  for (int i = 0; i < 40; ++i) keys += "20 right\n1 right+x\n8 right+z\n";
  write("assisted.txt", keys);
  // The same keys without the assist headers.
  write("plain.txt", keys.substr(keys.find("20 right")));
  ASSERT_EQ(run("--scene 1 --replay " + (dir_ / "assisted.txt").string() + " --record " +
                (dir_ / "recorded.txt").string() + " --trace " + (dir_ / "first.tsv").string())
                .status,
            0);
  const std::string recorded = readAll(dir_ / "recorded.txt");
  // The recording starts with the headers, game_speed first, whatever their order in the script.
  EXPECT_EQ(recorded.rfind("assist game_speed 70\nassist invincible\n", 0), 0u) << recorded;
  ASSERT_EQ(run("--scene 1 --replay " + (dir_ / "recorded.txt").string() + " --trace " +
                (dir_ / "again.tsv").string())
                .status,
            0);
  // Replaying the recording must reproduce the first run's trace exactly.
  EXPECT_TRUE(readAll(dir_ / "again.tsv") == readAll(dir_ / "first.tsv")) << "the replay differs";
  // Without the assist the same keys meet the stage's enemies.
  ASSERT_EQ(run("--scene 1 --replay " + (dir_ / "plain.txt").string() + " --trace " +
                (dir_ / "plain.tsv").string())
                .status,
            0);
  EXPECT_FALSE(readAll(dir_ / "plain.tsv") == readAll(dir_ / "first.tsv"));
}

// Every boss falls to a player who cannot be hurt and simply runs to and fro, firing and
// jumping: the arenas can be seen through by anyone with the assist on.
TEST_F(PauseAndOptions, InvincibilityCarriesASimplePolicyThroughEveryArena) {
  std::string policy = "assist invincible\n";
  // Each repetition lasts 12 frames, 1500 of them 18000 frames; the direction flips every 40
  // repetitions, 480 frames.
  for (int i = 0; i < 1500; ++i) {
    const std::string way = (i / 40) % 2 == 0 ? "right" : "left";
    policy += "1 " + way + "+x\n2 " + way + "\n1 " + way + "+z+x\n8 " + way + "+z\n";
  }
  write("policy.txt", policy);
  // Each arena paired with the scene that must follow it.
  const int arenas[][2] = {{5, 2}, {6, 3}, {7, 8}, {8, 4}};
  for (const auto& [arena, next] : arenas) {
    const fs::path trace = dir_ / ("arena" + std::to_string(arena) + ".tsv");
    ASSERT_EQ(run("--scene " + std::to_string(arena) + " --replay " +
                  (dir_ / "policy.txt").string() + " --trace " + trace.string())
                  .status,
              0);
    std::ifstream in(trace);
    std::string line;
    std::getline(in, line);
    bool left = false;
    // Reading stops at the first row whose scene is the one that follows the arena.
    while (std::getline(in, line) && !left) {
      std::istringstream fields(line);
      // The first 9 tab-separated fields: field 1 is the scene, and field 8 must stay 5, any other
      // value counting as the player hurt.
      std::string field[9];
      for (std::string& f : field) std::getline(fields, f, '\t');
      EXPECT_EQ(field[8], "5") << "arena " << arena << " hurt the player: " << line;
      left = std::stoi(field[1]) == next;
      // Stops at the first failure rather than repeating it for thousands of rows.
      if (HasFailure()) return;
    }
    EXPECT_TRUE(left) << "arena " << arena << " was not beaten";
  }
}

// Saved assists and keys change nothing in a replay: it plays with the assists of its own
// header only, and its keys are the script's.
TEST_F(PauseAndOptions, AReplayIgnoresTheSavedSettingsThatChangePlay) {
  std::string keys;
  for (int i = 0; i < 30; ++i) keys += "20 right\n1 right+x\n8 right+z\n";
  write("keys.txt", keys);
  const std::string replay = "--scene 1 --replay " + (dir_ / "keys.txt").string() + " --trace ";
  ASSERT_EQ(run(replay + (dir_ / "fresh.tsv").string()).status, 0);
  fs::create_directories(config() / "zelvo");
  // Saved assists and keys that would change play if a replay used them.
  std::ofstream(config() / "zelvo" / "settings.ini")
      << "assist_invincible = on\nassist_game_speed = 50\nassist_continue_where_fell = on\n"
         "key_right = D\nkey_left = A\n";
  const ProgramRun withSettings = run(replay + (dir_ / "set.tsv").string());
  ASSERT_EQ(withSettings.status, 0);
  // The trace with these settings must equal the one made without them.
  EXPECT_TRUE(readAll(dir_ / "set.tsv") == readAll(dir_ / "fresh.tsv")) << withSettings.errors;
}

// The scene is the second tab-separated field; stoi stops at the tab after it. Consecutive equal
// scenes collapse into one entry.
std::vector<int> scenesOf(const fs::path& trace) {
  std::vector<int> scenes;
  std::ifstream in(trace);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    const int scene = std::stoi(line.substr(line.find('\t') + 1));
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
  }
  return scenes;
}

// The whole course kept as records: the ending says NEW RECORD only when one was set, and
// practice then offers the scenes reached, ends at the title and keeps nothing.
TEST_F(PauseAndOptions, RecordsAreKeptAndPracticeStartsFromThem) {
  const fs::path course = fs::path(ZELVO_FIXTURES) / "playthrough" / "course.txt";
  const std::string replay =
      "--epoch 1700000000 --replay " + course.string() + " --screenshot 11156:";
  ASSERT_EQ(run(replay + (dir_ / "plain.png").string()).status, 0);
  // Without --keep-records the share folder is never made.
  EXPECT_FALSE(fs::exists(share())) << "only runs asked to keep records write them";
  ASSERT_EQ(run("--keep-records " + replay + (dir_ / "first.png").string()).status, 0);
  ASSERT_EQ(run("--keep-records " + replay + (dir_ / "second.png").string()).status, 0);
  // Only the first kept run sets a record, so only its picture differs from the plain run's.
  EXPECT_FALSE(readAll(dir_ / "first.png") == readAll(dir_ / "plain.png")) << "NEW RECORD shown";
  EXPECT_TRUE(readAll(dir_ / "second.png") == readAll(dir_ / "plain.png"))
      << "none the second time";
  const std::string records = readAll(share() / "zelvo" / "records");
  // After two kept runs: two endings seen, every scene reached, and only scene 0 reached with
  // assists.
  for (const char* line :
       {"best_score = 30800\n", "endings_seen = 2\n", "scenes_reached = 0 1 2 3 4 5 6 7 8\n",
        "assisted_scenes_reached = 0\n"}) {
    EXPECT_NE(records.find(line), std::string::npos) << line << " not in\n" << records;
  }

  // Pause on the title, Practice, the third scene of the course (arena 1); its boss taken
  // away, the practice ends on the title rather than in stage 2.
  write("practice.txt",
        "30 -\n1 p\n1 -\n1 down\n1 -\n1 down\n1 -\n1 z\n1 -\n1 down\n1 -\n"
        "1 down\n1 -\n1 z\n200 -\n");
  const ProgramRun practice =
      run("--keep-records --clear-scene 100 --replay " + (dir_ / "practice.txt").string() +
          " --trace " + (dir_ / "practice.tsv").string());
  ASSERT_EQ(practice.status, 0) << practice.errors;
  EXPECT_EQ(scenesOf(dir_ / "practice.tsv"), (std::vector<int>{0, 5, 0}));
  // The records file must stay byte-identical after practice.
  EXPECT_EQ(readAll(share() / "zelvo" / "records"), records) << "practice keeps nothing";
}

}  // namespace
