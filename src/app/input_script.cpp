/*
 * Reads, writes and plays back input scripts: lines of a frame count and a set of keys joined by
 * +, optionally led by assist lines. parseInputScript turns text into runs, and readInputScript
 * adds reading the file under a size limit. formatInputScript writes runs back in the same syntax,
 * so a recording parses again. ScriptedInput hands the runs out one frame per nextFrame call, and
 * RecordingInput wraps another device, folding each noted frame's keys into runs through
 * appendFrame.
 */
#include "app/input_script.h"

#include <algorithm>
#include <sstream>

#include "core/file_limits.h"
#include "core/file_reader.h"

namespace {

// A name's index here is its bit in InputRun::keys, and kDefaultKeyNames must keep the same order;
// reordering would change what every existing script means.
const char* const kKeyNames[kInputSlots] = {"up", "down", "left", "right", "z",   "x",
                                            "c",  "v",    "p",    "enter", "back"};
// What each script key stands for on a keyboard, by the input layer's key names.
const char* const kDefaultKeyNames[kInputSlots] = {"Up", "Down", "Left", "Right",  "Z",        "X",
                                                   "C",  "V",    "P",    "Return", "Backspace"};

int keyIndex(const std::string& name) {
  for (int i = 0; i < kInputSlots; ++i) {
    if (name == kKeyNames[i]) return i;
  }
  return -1;
}

// Reads the words after "assist"; answers the reason they are wrong, or "".
std::string readAssist(std::istringstream& words, Assists& assists) {
  std::string name;
  std::string value;
  std::string extra;
  words >> name;
  if (name == "invincible") {
    assists.invincible = true;
  } else if (name == "continue_where_fell") {
    assists.continueWhereFell = true;
  } else if (name == "game_speed") {
    words >> value;
    // A value that is not a number leaves speed at 0, which is not in kGameSpeeds, so it gets the
    // same message as an unsupported number.
    int speed = 0;
    try {
      speed = std::stoi(value);
    } catch (const std::exception&) {
    }
    if (std::find(kGameSpeeds.begin(), kGameSpeeds.end(), speed) == kGameSpeeds.end()) {
      return "game_speed takes 100, 90, 80, 70, 60 or 50";
    }
    assists.gameSpeed = speed;
  } else {
    return "unknown assist '" + name + "'";
  }
  // Only the assist name, plus its value for game_speed, may stand on the line.
  if (words >> extra) return "unexpected text after the assist";
  return "";
}

}  // namespace

std::optional<std::vector<InputRun>> parseInputScript(const std::string& text, std::string& error,
                                                      Assists* assists) {
  // Assists are gathered here and copied out only once the whole text has parsed, so a failed
  // parse leaves the caller's assists as they were.
  Assists header;
  std::vector<InputRun> runs;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // Everything from # on is a comment; a line left blank by this is skipped by the next check.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string count;
    std::string keys;
    std::string extra;
    if (!(words >> count)) continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    };
    if (count == "assist") {
      if (!runs.empty()) return fail("assists belong before the first run of keys");
      const std::string wrong = readAssist(words, header);
      if (!wrong.empty()) return fail(wrong);
      continue;
    }
    InputRun run;
    try {
      size_t used = 0;
      run.frames = std::stoi(count, &used);
      // used must cover the whole word, so "10x" or "0" fails as not positive, while "abc" or a
      // count too large for int throws and fails as not a number.
      if (used != count.size() || run.frames < 1) return fail("frame count must be positive");
    } catch (const std::exception&) {
      return fail("frame count must be a number");
    }
    if (!(words >> keys)) return fail("keys missing");
    if (words >> extra) return fail("unexpected text after the keys");
    if (keys != "-") {
      std::istringstream names(keys);
      std::string name;
      while (std::getline(names, name, '+')) {
        const int index = keyIndex(name);
        if (index < 0) return fail("unknown key '" + name + "'");
        // Naming a key twice sets the same bit again; an empty name, as in "z++x" or "+z", fails
        // as an unknown key.
        run.keys |= static_cast<std::uint16_t>(1 << index);
      }
    }
    runs.push_back(run);
  }
  if (assists) *assists = header;
  return runs;
}

std::optional<std::vector<InputRun>> readInputScript(const std::string& file, std::string& error,
                                                     Assists* assists) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  if (readFileBytes(file, kLargestInputScript, bytes, reason) != FileRead::Read) {
    error = "cannot read the input script " + file + ": " + reason;
    return std::nullopt;
  }
  std::string lineError;
  auto runs = parseInputScript(std::string(bytes.begin(), bytes.end()), lineError, assists);
  if (!runs) error = file + ": " + lineError;
  return runs;
}

std::string formatInputScript(const std::vector<InputRun>& runs, const Assists& assists) {
  std::string out;
  // The defaults (speed 100, flags off) write no header, which is what parsing gives back when no
  // header is present.
  if (assists.gameSpeed != 100)
    out += "assist game_speed " + std::to_string(assists.gameSpeed) + "\n";
  if (assists.invincible) out += "assist invincible\n";
  if (assists.continueWhereFell) out += "assist continue_where_fell\n";
  for (const InputRun& run : runs) {
    out += std::to_string(run.frames) + " ";
    if (run.keys == 0) {
      out += "-";
    } else {
      bool first = true;
      // Keys are written in slot order, so a run of 3 frames holding z and left prints "3 left+z".
      for (int i = 0; i < kInputSlots; ++i) {
        if (!((run.keys >> i) & 1)) continue;
        if (!first) out += "+";
        out += kKeyNames[i];
        first = false;
      }
    }
    out += "\n";
  }
  return out;
}

void appendFrame(std::vector<InputRun>& runs, std::uint16_t keys) {
  // Frames with keys A, A, B give the runs {2, A} and {1, B}.
  if (!runs.empty() && runs.back().keys == keys) {
    ++runs.back().frames;
  } else {
    runs.push_back({1, keys});
  }
}

void ScriptedInput::nextFrame() {
  lastKeys_ = keys_;
  // frameInRun_ starts at -1, so the first call lands on frame 0 of run 0. For the runs {2, z},
  // calls give z, z and then no keys from then on.
  ++frameInRun_;
  // The loop moves past every run whose frames are used up, including runs of zero frames.
  while (run_ < runs_.size() && frameInRun_ >= runs_[run_].frames) {
    ++run_;
    frameInRun_ = 0;
  }
  keys_ = run_ < runs_.size() ? runs_[run_].keys : 0;
}

std::string ScriptedInput::keyPressedName() const {
  // Only keys that went down since the previous frame count; when several go down together, the
  // lowest slot is named.
  const std::uint16_t pressed = keys_ & ~lastKeys_;
  for (int i = 0; i < kInputSlots; ++i) {
    if ((pressed >> i) & 1) return kDefaultKeyNames[i];
  }
  return "";
}

bool ScriptedInput::finished() const {
  if (run_ >= runs_.size()) return true;
  // This is already true while the last frame is being handed out. For {2, z}, after the second
  // nextFrame frameInRun_ is 1 and 1+1>=2 holds, so a caller checking after that frame stops
  // without an idle extra frame. With no runs it is true at once.
  return run_ + 1 == runs_.size() && frameInRun_ + 1 >= runs_[run_].frames;
}

void RecordingInput::nextFrame() {
  inner_.nextFrame();
  noteFrame();
}

void RecordingInput::noteFrame() {
  std::uint16_t keys = 0;
  // Only slots below kKeySlots are read, so any slot at or above it never appears in a recording.
  for (int i = 0; i < kKeySlots; ++i) {
    if (inner_.keyDown(i)) keys |= static_cast<std::uint16_t>(1 << i);
  }
  appendFrame(runs_, keys);
}
