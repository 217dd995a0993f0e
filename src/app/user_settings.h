#pragma once
#include <array>
#include <string>

#include "app/command_line.h"
#include "game/settings.h"

// The settings of one run: the file's, with the command line's choices laid over them for
// this run only. A change made in the menus is kept in the file at once.
class UserSettings {
 public:
  UserSettings(std::string file, const CommandLine& options, const KeyNameCheck& isKeyName);

  const Settings& inUse() const { return inUse_; }
  // Takes the menu's settings for this run and keeps the changed choices in the file.
  void change(const Settings& chosen);
  // Keeps the controller's buttons in the personal key file, in its own format.
  void keepButtons(const std::array<int, 4>& buttons);

 private:
  void warnOnce(const std::string& file, const std::string& reason);

  std::string file_;
  Settings saved_;
  Settings inUse_;
  bool warned_ = false;
};
