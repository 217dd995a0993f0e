#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/settings.h"
#include "media/key_bits_input.h"

// One line of an input script: `frames` frames with the same keys held.
struct InputRun {
  int frames = 0;
  std::uint16_t keys = 0;  // bit n: key slot n held
};

// Reads "<frames> <keys>" lines; keys is "-" or a +-joined set of up down left right z x c v
// and of the program's keys p (pause), enter and back.
// Header lines before the first run name the assists a recorded run used: "assist invincible",
// "assist continue_where_fell", "assist game_speed 80"; they are read into `assists` when given.
// Answers nothing and sets `error` (with the line number) on a malformed line.
std::optional<std::vector<InputRun>> parseInputScript(const std::string& text, std::string& error,
                                                      Assists* assists = nullptr);
// Reads and parses a script file; a folder or an unreadable file is an error, as is a bad line.
std::optional<std::vector<InputRun>> readInputScript(const std::string& file, std::string& error,
                                                     Assists* assists = nullptr);
std::string formatInputScript(const std::vector<InputRun>& runs, const Assists& assists = {});
// Appends one frame's keys, merging it into the last run when the keys are the same.
void appendFrame(std::vector<InputRun>& runs, std::uint16_t keys);

// Keys from an input script; after its last line every key is up.
class ScriptedInput : public KeyBitsInput {
 public:
  explicit ScriptedInput(std::vector<InputRun> runs) : runs_(std::move(runs)) {}
  void nextFrame() override;
  // A script presses only its own keys: each reads as the key it stands for by default.
  std::string keyPressedName() const override;
  // True once every frame of the script has been handed out.
  bool finished() const;

 private:
  std::vector<InputRun> runs_;
  size_t run_ = 0;
  int frameInRun_ = -1;
  std::uint16_t lastKeys_ = 0;
};

// Passes another device through and writes down the game keys of every frame.
class RecordingInput : public InputDevice {
 public:
  explicit RecordingInput(InputDevice& inner) : inner_(inner) {}
  // Takes the inner device's next reading and writes it down.
  void nextFrame() override;
  // Writes down the inner device's present reading: for a frame of the game when the reading
  // was taken without one (the program reads keys while the game is paused too).
  void noteFrame();
  bool keyDown(int slot) const override { return inner_.keyDown(slot); }
  std::string keyPressedName() const override { return inner_.keyPressedName(); }
  ControllerOpen openController() override { return inner_.openController(); }
  int axisX() const override { return inner_.axisX(); }
  int axisY() const override { return inner_.axisY(); }
  bool buttonDown(int number) const override { return inner_.buttonDown(number); }
  const std::vector<InputRun>& runs() const { return runs_; }

 private:
  InputDevice& inner_;
  std::vector<InputRun> runs_;
};
