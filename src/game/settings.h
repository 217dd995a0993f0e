#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

// The keys a player can set: the eight game inputs in key-slot order, then pause.
inline constexpr int kBoundKeys = 9;
inline constexpr int kPauseKey = 8;

// Helps that change play; all off by default, and written into recordings when on.
struct Assists {
  int gameSpeed = 100;  // percent of the normal pace: 100, 90, ... 50
  bool invincible = false;
  bool continueWhereFell = false;

  bool any() const { return gameSpeed != 100 || invincible || continueWhereFell; }
  bool operator==(const Assists&) const = default;
};

// What a player chooses and the game keeps between runs.
struct Settings {
  int musicVolume = 10;  // 0..10
  int effectsVolume = 10;
  bool fullScreen = true;
  int windowScale = 1;  // 1..4
  bool integerScale = false;
  std::array<std::string, kBoundKeys> keys = {"Up", "Down", "Left", "Right", "Z",
                                              "X",  "C",    "V",    "P"};
  Assists assists;

  bool operator==(const Settings&) const = default;
};

// Answers whether a key name is one the input layer knows.
using KeyNameCheck = std::function<bool(const std::string&)>;

// Reads "name = value" lines over the defaults; a line that cannot be used is skipped and
// one problem ("line N: reason") is added for it.
Settings parseSettings(const std::string& text, const KeyNameCheck& isKeyName,
                       std::vector<std::string>& problems);
std::string formatSettings(const Settings& settings);

// The settings file of the player's config folder; empty when there is no such folder.
std::string settingsFile();
// Reads a settings file; a missing one gives the defaults silently, every problem is written
// to stderr naming the file and the line.
Settings loadSettings(const std::string& file, const KeyNameCheck& isKeyName);
// Writes the settings atomically; false with the reason when the file cannot be written.
bool saveSettings(const std::string& file, const Settings& settings, std::string& reason);

// Names shown for the bound keys and used in the file, in key-slot order then pause.
extern const char* const kBoundKeyNames[kBoundKeys];
// The game speeds offered, fastest first.
inline constexpr std::array<int, 6> kGameSpeeds = {100, 90, 80, 70, 60, 50};
