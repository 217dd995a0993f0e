/*
 * Turns the argument list into a CommandLine, reading options in order and, for those with a
 * value, consuming the next argument. Numbers must fill the whole text and fall in range; any
 * fault sets error and stops at once with no result. Later options overwrite earlier ones, except
 * --clear-scene and --screenshot, which add to lists.
 */
#include "app/command_line.h"

#include <charconv>
#include <string>

#include "core/clock.h"
#include "game/scenes.h"

namespace {

// Accepts only when from_chars reads the whole text: "12" gives 12, while "12x", " 12", an empty
// text or a number too big for T all fail.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the value and moves i past it, so the loop does not read it as an
    // option; at the end of the list it reports the option as missing its value.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // An empty name would quietly mean "none given": the default folder, no script.
    auto path = [&](std::string& out) {
      if (!value(out)) return false;
      if (out.empty()) error = arg + " needs a name, not an empty one";
      return !out.empty();
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--windowed") {
      // Either flag sets windowedGiven; given both, the later one decides windowed.
      options.windowed = true;
      options.windowedGiven = true;
    } else if (arg == "--fullscreen") {
      options.windowed = false;
      options.windowedGiven = true;
    } else if (arg == "--keep-records") {
      options.keepRecords = true;
    } else if (arg == "--integer-scale") {
      options.integerScale = true;
    } else if (arg == "--no-dialogs") {
      options.noDialogs = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--virtual-clock") {
      options.virtualClock = true;
    } else if (arg == "--data") {
      if (!path(options.dataDir)) return std::nullopt;
    } else if (arg == "--replay") {
      if (!path(options.replayFile)) return std::nullopt;
    } else if (arg == "--record") {
      if (!path(options.recordFile)) return std::nullopt;
    } else if (arg == "--trace") {
      if (!path(options.traceFile)) return std::nullopt;
    } else if (arg == "--frame-times") {
      if (!path(options.frameTimesFile)) return std::nullopt;
    } else if (arg == "--scale") {
      if (!value(text)) return std::nullopt;
      // scale may be written with an out-of-range value here, but the whole parse then fails, so
      // no bad value is returned.
      if (!parseNumber(text, options.scale) || options.scale < 1 || options.scale > 16) {
        error = "--scale needs a whole number from 1 to 16";
        return std::nullopt;
      }
      options.scaleGiven = true;
    } else if (arg == "--frames") {
      if (!value(text)) return std::nullopt;
      if (!parseNumber(text, options.frames) || options.frames < 1) {
        error = "--frames needs a positive whole number";
        return std::nullopt;
      }
    } else if (arg == "--scene") {
      if (!value(text)) return std::nullopt;
      // kSceneCount itself is refused: scenes run from 0 to kSceneCount - 1.
      if (!parseNumber(text, options.scene) || options.scene < 0 || options.scene >= kSceneCount) {
        error = "--scene needs a scene number from 0 to " + std::to_string(kSceneCount - 1);
        return std::nullopt;
      }
    } else if (arg == "--epoch") {
      if (!value(text)) return std::nullopt;
      if (!parseNumber(text, options.epoch) || options.epoch < 0 || options.epoch > kLatestEpoch) {
        error = "--epoch needs a number of seconds from 0 to " + std::to_string(kLatestEpoch);
        return std::nullopt;
      }
    } else if (arg == "--clear-scene") {
      // Each --clear-scene adds one frame; repeats and their order are kept as given.
      int frame = 0;
      if (!value(text)) return std::nullopt;
      if (!parseNumber(text, frame) || frame < 1) {
        error = "--clear-scene needs a frame counted from 1";
        return std::nullopt;
      }
      options.clearSceneFrames.push_back(frame);
    } else if (arg == "--screenshot") {
      if (!value(text)) return std::nullopt;
      // Splits at the first colon, so a file name may hold colons: "30:a:b.png" is frame 30 and
      // file "a:b.png", while "30:" fails for its empty file.
      const size_t colon = text.find(':');
      ScreenshotRequest shot;
      if (colon == std::string::npos || !parseNumber(text.substr(0, colon), shot.frame) ||
          shot.frame < 1 || colon + 1 == text.size()) {
        error = "--screenshot needs FRAME:FILE with a frame counted from 1";
        return std::nullopt;
      }
      shot.file = text.substr(colon + 1);
      options.screenshots.push_back(shot);
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return options;
}
