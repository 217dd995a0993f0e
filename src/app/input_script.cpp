#include "app/input_script.h"

#include <sstream>

#include "core/file_limits.h"
#include "core/file_reader.h"

namespace {

const char* const kKeyNames[kKeySlots] = {"up", "down", "left", "right", "z", "x", "c", "v"};

int keyIndex(const std::string& name) {
  for (int i = 0; i < kKeySlots; ++i) {
    if (name == kKeyNames[i]) return i;
  }
  return -1;
}

}  // namespace

std::optional<std::vector<InputRun>> parseInputScript(const std::string& text, std::string& error) {
  std::vector<InputRun> runs;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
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
    InputRun run;
    try {
      size_t used = 0;
      run.frames = std::stoi(count, &used);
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
        run.keys |= static_cast<std::uint8_t>(1 << index);
      }
    }
    runs.push_back(run);
  }
  return runs;
}

std::optional<std::vector<InputRun>> readInputScript(const std::string& file, std::string& error) {
  std::vector<std::uint8_t> bytes;
  std::string reason;
  if (readFileBytes(file, kLargestInputScript, bytes, reason) != FileRead::Read) {
    error = "cannot read the input script " + file + ": " + reason;
    return std::nullopt;
  }
  std::string lineError;
  auto runs = parseInputScript(std::string(bytes.begin(), bytes.end()), lineError);
  if (!runs) error = file + ": " + lineError;
  return runs;
}

std::string formatInputScript(const std::vector<InputRun>& runs) {
  std::string out;
  for (const InputRun& run : runs) {
    out += std::to_string(run.frames) + " ";
    if (run.keys == 0) {
      out += "-";
    } else {
      bool first = true;
      for (int i = 0; i < kKeySlots; ++i) {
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

void appendFrame(std::vector<InputRun>& runs, std::uint8_t keys) {
  if (!runs.empty() && runs.back().keys == keys) {
    ++runs.back().frames;
  } else {
    runs.push_back({1, keys});
  }
}

void ScriptedInput::nextFrame() {
  ++frameInRun_;
  while (run_ < runs_.size() && frameInRun_ >= runs_[run_].frames) {
    ++run_;
    frameInRun_ = 0;
  }
  keys_ = run_ < runs_.size() ? runs_[run_].keys : 0;
}

bool ScriptedInput::finished() const {
  if (run_ >= runs_.size()) return true;
  return run_ + 1 == runs_.size() && frameInRun_ + 1 >= runs_[run_].frames;
}

void RecordingInput::nextFrame() {
  inner_.nextFrame();
  std::uint8_t keys = 0;
  for (int i = 0; i < kKeySlots; ++i) {
    if (inner_.keyDown(i)) keys |= static_cast<std::uint8_t>(1 << i);
  }
  appendFrame(runs_, keys);
}
