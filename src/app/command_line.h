#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ScreenshotRequest {
  int frame = 0;
  std::string file;
};

struct CommandLine {
  std::string dataDir;
  bool windowed = false;
  bool windowedGiven = false;  // --windowed or --fullscreen: over the saved setting
  int scale = 1;
  bool scaleGiven = false;
  bool integerScale = false;
  bool noDialogs = false;
  bool headless = false;
  bool virtualClock = false;  // the headless clock in a window too
  int frames = 0;             // 0: no limit
  std::string replayFile;
  std::string recordFile;
  std::vector<ScreenshotRequest> screenshots;
  std::string traceFile;
  std::string frameTimesFile;
  int scene = 0;
  std::int64_t epoch = 1700000000;
  std::vector<int> clearSceneFrames;  // frames at which the scene's key enemy is taken away
  bool keepRecords = false;           // keep and show records in a headless or replayed run too
  bool help = false;
};

// Parses the program's arguments; on a bad argument answers nothing and sets `error`.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
