/*
 * Tests the text form of input scripts. parseInputScript turns lines of "frames keys" into
 * InputRun values with a bitmask of key slots, plus optional assist headers, and reports the
 * failing line. ScriptedInput replays runs one frame per nextFrame call, RecordingInput copies the
 * frames it is told of back into runs, and formatInputScript writes runs and assists out as text.
 * readInputScript reads a file and refuses one larger than kLargestInputScript.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/file_limits.h"

namespace {

// When parsing fails this adds a test failure with the error and returns an empty vector, so
// callers check the size before indexing.
std::vector<InputRun> parse(const std::string& text) {
  std::string error;
  auto runs = parseInputScript(text, error);
  EXPECT_TRUE(runs.has_value()) << error;
  return runs.value_or(std::vector<InputRun>{});
}

TEST(InputScript, ParsesRunsCommentsAndKeySets) {
  const auto runs = parse("# start\n60 -\n\n30 right  # walk\n1 right+x\n");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].frames, 60);
  EXPECT_EQ(runs[0].keys, 0);
  // keys holds one bit per slot, and "-" means none; x maps to SLOT_B2 and z to SLOT_B1.
  EXPECT_EQ(runs[1].keys, 1 << SLOT_RIGHT);
  EXPECT_EQ(runs[2].keys, (1 << SLOT_RIGHT) | (1 << SLOT_B2));
}

TEST(InputScript, RejectsMalformedLinesNamingTheLine) {
  const char* bad[] = {"0 -", "x -", "10", "10 jump", "10 up extra", "-3 up"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(parseInputScript(std::string("1 -\n") + text, error).has_value()) << text;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

TEST(InputScript, ScriptedKeysFollowTheRunsThenAllKeysAreUp) {
  ScriptedInput input(parse("2 z\n1 left+c\n"));
  std::vector<int> z;
  std::vector<int> left;
  for (int frame = 0; frame < 4; ++frame) {
    input.nextFrame();
    z.push_back(input.keyDown(SLOT_B1));
    left.push_back(input.keyDown(SLOT_LEFT));
  }
  // Frames 1 and 2 hold z, frame 3 holds left, and frame 4 is past the script, so every key is up
  // and finished() is true.
  EXPECT_EQ(z, (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ(left, (std::vector<int>{0, 0, 1, 0}));
  EXPECT_TRUE(input.finished());
}

TEST(InputScript, RecordingMergesEqualFramesAndRoundTrips) {
  // The 10 frames are 3+2+1+4; the recorder must merge equal frames back into exactly these runs.
  const std::string script = "3 -\n2 up+z\n1 down\n4 -\n";
  ScriptedInput source(parse(script));
  RecordingInput recorder(source);
  for (int frame = 0; frame < 10; ++frame) recorder.nextFrame();
  EXPECT_EQ(formatInputScript(recorder.runs()), script);
}

// A script of exactly the largest size is read; one byte more is refused before it is read.
TEST(InputScript, ScriptsUpToTheLimitAreRead) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("zelvo_script_" + std::to_string(::getpid())))
          .string();
  // Long comments make a script of the largest size quick to read.
  const std::string line = "1 z # " + std::string(4089, '.') + "\n";
  std::string script;
  while (script.size() < kLargestInputScript) script += line;
  // Cutting to one byte below the limit and adding a newline gives exactly kLargestInputScript
  // bytes, however the last comment was cut.
  script.resize(kLargestInputScript - 1);
  script += "\n";
  for (const bool oneMore : {false, true}) {
    // The second pass adds one more newline, a blank line taking the file one byte past the limit.
    std::ofstream(file, std::ios::binary) << script << (oneMore ? "\n" : "");
    std::string error;
    const auto runs = readInputScript(file, error);
    EXPECT_EQ(runs.has_value(), !oneMore) << error;
    if (oneMore) {
      EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    }
    if (runs) {
      // Every line of the script is a run, so the count of runs equals the count of newlines.
      EXPECT_EQ(runs->size(),
                static_cast<std::size_t>(std::count(script.begin(), script.end(), '\n')));
    }
  }
  std::filesystem::remove(file);
}

TEST(InputScript, ProgramKeysAndAssistHeadersRoundTrip) {
  const std::string script =
      "assist game_speed 70\nassist invincible\nassist continue_where_fell\n"
      "1 p\n2 down+enter\n1 back\n";
  std::string error;
  Assists assists;
  const auto runs = parseInputScript(script, error, &assists);
  ASSERT_TRUE(runs) << error;
  // All three assists are set from their headers.
  EXPECT_EQ(assists, (Assists{.gameSpeed = 70, .invincible = true, .continueWhereFell = true}));
  EXPECT_EQ((*runs)[0].keys, 1 << SLOT_PAUSE);
  // down+enter sets both bits; p is the pause slot.
  EXPECT_EQ((*runs)[1].keys, (1 << SLOT_ENTER) | (1 << SLOT_DOWN));
  EXPECT_EQ(formatInputScript(*runs, assists), script);
  // Without assists, formatInputScript writes no headers, only the runs.
  EXPECT_EQ(formatInputScript(*runs), script.substr(script.find("1 p")));

  ScriptedInput input(*runs);
  std::vector<std::string> names;
  for (int frame = 0; frame < 5; ++frame) {
    input.nextFrame();
    names.push_back(input.keyPressedName());
  }
  // A key is named only on the frame it goes down: the second frame of the down+enter run gives
  // "", and with down and enter together only Down is named.
  EXPECT_EQ(names, (std::vector<std::string>{"P", "Down", "", "Backspace", ""}));
}

TEST(InputScript, BadAssistLinesAreErrors) {
  const char* bad[] = {"assist game_speed 75", "assist flying", "assist invincible now",
                       "assist game_speed"};
  for (const char* line : bad) {
    std::string error;
    EXPECT_FALSE(parseInputScript(std::string("# header\n") + line + "\n1 -\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
  }
  std::string error;
  // An assist line after the first run is refused with its own message.
  EXPECT_FALSE(parseInputScript("1 -\nassist invincible\n", error));
  EXPECT_NE(error.find("before the first run"), std::string::npos) << error;
}

TEST(InputScript, RecordingNotesOnlyTheGameKeysOfTheFramesItIsToldOf) {
  // Only the recorder's own nextFrame calls are noted: frame 1 is right+p, of which only right is
  // kept, and the calls on source move to frames 2 to 4, so the recorder's second frame is frame
  // 5, holding only enter, which records as "-".
  ScriptedInput source(parse("2 right+p\n3 enter\n1 z\n"));
  RecordingInput recorder(source);
  recorder.nextFrame();
  source.nextFrame();
  source.nextFrame();
  source.nextFrame();
  recorder.nextFrame();
  EXPECT_EQ(formatInputScript(recorder.runs()), "1 right\n1 -\n");
}

}  // namespace
