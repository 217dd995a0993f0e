/*
 * Reads and writes the player's options as 'name = value' lines, using tables that bind each name
 * to a Settings member and its range. parseSettings starts from the defaults and applies each line
 * through apply. apply checks numbers, switches, assists and keys in turn and answers a reason for
 * any line it cannot use. formatSettings writes every option back from the same tables.
 * loadSettings reports problems on stderr but, unlike a bad records file, never renames the
 * settings file.
 */
#include "game/settings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "core/file_reader.h"
#include "core/system.h"
#include "core/user_folders.h"
#include "game/name_value_lines.h"

namespace {

// Larger than any settings file the game writes by far; a bigger one is not read.
constexpr std::size_t kLargestSettingsFile = 64 << 10;
// Past this many problems a file is junk; the rest are summed up in one line.
constexpr int kProblemsReported = 10;

bool readSwitch(const std::string& text, bool& out) {
  // Only the exact words 'on' and 'off' count; out is left alone otherwise.
  if (text == "on") return out = true, true;
  if (text == "off") return out = false, true;
  return false;
}

const char* switchText(bool on) {
  return on ? "on" : "off";
}

// One number setting: its name, where it lives and the range it takes.
struct NumberSetting {
  const char* name;
  int Settings::*field;
  int lowest;
  int highest;
};

// Ranges are inclusive, and a number outside one is refused, not clamped: window_scale = 5 keeps
// the value from before.
const NumberSetting kNumbers[] = {
    {.name = "music_volume", .field = &Settings::musicVolume, .lowest = 0, .highest = 10},
    {.name = "effects_volume", .field = &Settings::effectsVolume, .lowest = 0, .highest = 10},
    {.name = "window_scale", .field = &Settings::windowScale, .lowest = 1, .highest = 4},
};

struct SwitchSetting {
  const char* name;
  bool Settings::*field;
};

const SwitchSetting kSwitches[] = {
    {.name = "full_screen", .field = &Settings::fullScreen},
    {.name = "whole_number_scaling", .field = &Settings::integerScale},
};

// The assist switches live in settings.assists, so they get their own table of member pointers
// into Assists.
struct AssistSwitch {
  const char* name;
  bool Assists::*field;
};

const AssistSwitch kAssistSwitches[] = {
    {.name = "assist_invincible", .field = &Assists::invincible},
    {.name = "assist_continue_where_fell", .field = &Assists::continueWhereFell},
};

const char* const kGameSpeedName = "assist_game_speed";

std::string keySettingName(int key) {
  // key must be a slot from 0 to kBoundKeys - 1; slot 4 gives 'key_jump'.
  return std::string("key_") + kBoundKeyNames[key];
}

// Answers the reason a "name = value" pair cannot be used, or "" once it is applied.
std::string apply(Settings& settings, const std::string& name, const std::string& value,
                  const KeyNameCheck& isKeyName) {
  for (const NumberSetting& number : kNumbers) {
    if (name != number.name) continue;
    int read = 0;
    if (!readWholeNumber(value, read) || read < number.lowest || read > number.highest) {
      return name + " takes a whole number from " + std::to_string(number.lowest) + " to " +
             std::to_string(number.highest) + ", not '" + value + "'";
    }
    settings.*number.field = read;
    return "";
  }
  for (const SwitchSetting& setting : kSwitches) {
    if (name != setting.name) continue;
    if (!readSwitch(value, settings.*setting.field)) return name + " takes on or off";
    return "";
  }
  for (const AssistSwitch& setting : kAssistSwitches) {
    if (name != setting.name) continue;
    if (!readSwitch(value, settings.assists.*setting.field)) return name + " takes on or off";
    return "";
  }
  if (name == kGameSpeedName) {
    int speed = 0;
    // The speed must match an entry of kGameSpeeds exactly, so 75 is refused rather than rounded.
    if (!readWholeNumber(value, speed) ||
        std::find(kGameSpeeds.begin(), kGameSpeeds.end(), speed) == kGameSpeeds.end()) {
      return name + " takes 100, 90, 80, 70, 60 or 50, not '" + value + "'";
    }
    settings.assists.gameSpeed = speed;
    return "";
  }
  for (int key = 0; key < kBoundKeys; ++key) {
    if (name != keySettingName(key)) continue;
    if (value == "Escape") return "Escape always ends the game and cannot be set";
    if (!isKeyName(value)) return "no key is called '" + value + "'";
    // The check runs against the keys as they stand, defaults or earlier lines, so line order
    // matters. 'key_up = Z' is refused while jump still holds its default Z. It is taken once an
    // earlier key_jump line has moved jump to another free key.
    for (int other = 0; other < kBoundKeys; ++other) {
      if (other != key && settings.keys[other] == value) {
        return "key " + value + " is already set for " + kBoundKeyNames[other];
      }
    }
    settings.keys[key] = value;
    return "";
  }
  return "unknown setting '" + name + "'";
}

}  // namespace

// The order must match the slots of Settings::keys: entry 4, 'jump', names keys[4], whose default
// is Z.
const char* const kBoundKeyNames[kBoundKeys] = {"up",     "down", "left",   "right", "jump",
                                                "attack", "dash", "weapon", "pause"};

Settings parseSettings(const std::string& text, const KeyNameCheck& isKeyName,
                       std::vector<std::string>& problems) {
  Settings settings;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so the number in a problem is the line's
    // place in the file.
    ++lineNumber;
    line = trimmed(line);
    if (isBlankOrComment(line)) continue;
    std::string name, value;
    const std::string reason = splitNameValue(line, name, value)
                                   ? apply(settings, name, value, isKeyName)
                                   : "not a 'name = value' line";
    // Problems are added to whatever the vector already holds; the line is skipped and the earlier
    // value stays.
    if (!reason.empty()) problems.push_back("line " + std::to_string(lineNumber) + ": " + reason);
  }
  return settings;
}

std::string formatSettings(const Settings& settings) {
  std::ostringstream out;
  out << "# Zelvo settings, written by the game whenever an option changes.\n"
         "# One 'name = value' a line; a line the game cannot use is skipped with a warning.\n";
  // Uses the same tables as apply, so every name written is one apply knows; the assists go last.
  for (const NumberSetting& number : kNumbers) {
    out << number.name << " = " << settings.*number.field << "\n";
  }
  for (const SwitchSetting& setting : kSwitches) {
    out << setting.name << " = " << switchText(settings.*setting.field) << "\n";
  }
  for (int key = 0; key < kBoundKeys; ++key) {
    out << keySettingName(key) << " = " << settings.keys[key] << "\n";
  }
  out << kGameSpeedName << " = " << settings.assists.gameSpeed << "\n";
  for (const AssistSwitch& setting : kAssistSwitches) {
    out << setting.name << " = " << switchText(settings.assists.*setting.field) << "\n";
  }
  return out.str();
}

std::string settingsFile() {
  const std::string folder = configFolder();
  return folder.empty() ? "" : utf8Name(utf8Path(folder) / "settings.ini");
}

Settings loadSettings(const std::string& file, const KeyNameCheck& isKeyName) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(utf8Path(file), ec)) return Settings{};
  std::vector<std::uint8_t> bytes;
  std::string reason;
  // Any read failure, including a file past kLargestSettingsFile, gives the defaults and leaves
  // the file as it is.
  if (readFileBytes(file, kLargestSettingsFile, bytes, reason) != FileRead::Read) {
    std::fprintf(stderr, "zelvo: %s: %s; the default settings are used\n", file.c_str(),
                 reason.c_str());
    return Settings{};
  }
  std::vector<std::string> problems;
  const Settings settings =
      parseSettings(std::string(bytes.begin(), bytes.end()), isKeyName, problems);
  // At most kProblemsReported lines are printed, then one sum: 13 problems print 10 lines and '3
  // more lines skipped'.
  for (size_t i = 0; i < problems.size() && i < kProblemsReported; ++i) {
    std::fprintf(stderr, "zelvo: %s: %s; line skipped\n", file.c_str(), problems[i].c_str());
  }
  if (problems.size() > kProblemsReported) {
    std::fprintf(stderr, "zelvo: %s: %zu more lines skipped\n", file.c_str(),
                 problems.size() - kProblemsReported);
  }
  return settings;
}

bool saveSettings(const std::string& file, const Settings& settings, std::string& reason) {
  if (file.empty()) {
    // settingsFile answers empty when there is no config folder.
    reason = kNoConfigFolder;
    return false;
  }
  return writeFileAtomically(file, formatSettings(settings), reason);
}
