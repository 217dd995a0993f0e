/*
 * Keeps two copies of the settings: saved_, as the file holds them, and inUse_, the file's values
 * with command-line choices laid over them. A menu change copies into saved_ only the choices the
 * player altered from inUse_, so a command-line override reaches the file only when the player
 * changes it. The file is then saved. A failure to save is reported on stderr once per object.
 */
#include "app/user_settings.h"

#include <cstdio>
#include <filesystem>

#include "core/system.h"
#include "core/user_folders.h"

namespace {

// Copies each choice that differs between `before` and `after` into `kept`.
template <typename T>
void keepChange(const T& before, const T& after, T& kept) {
  // Example: the windowed option makes fullScreen false in use while the file says true. A menu
  // left at false then keeps true in the file.
  if (!(before == after)) kept = after;
}

}  // namespace

UserSettings::UserSettings(std::string file, const CommandLine& options,
                           const KeyNameCheck& isKeyName)
    : file_(std::move(file)), saved_(loadSettings(file_, isKeyName)), inUse_(saved_) {
  if (options.windowedGiven) inUse_.fullScreen = !options.windowed;
  if (options.scaleGiven) inUse_.windowScale = options.scale;
  // Only turns integer scaling on; without the option the file's choice stands.
  if (options.integerScale) inUse_.integerScale = true;
}

void UserSettings::change(const Settings& chosen) {
  keepChange(inUse_.musicVolume, chosen.musicVolume, saved_.musicVolume);
  keepChange(inUse_.effectsVolume, chosen.effectsVolume, saved_.effectsVolume);
  keepChange(inUse_.fullScreen, chosen.fullScreen, saved_.fullScreen);
  keepChange(inUse_.windowScale, chosen.windowScale, saved_.windowScale);
  keepChange(inUse_.integerScale, chosen.integerScale, saved_.integerScale);
  keepChange(inUse_.keys, chosen.keys, saved_.keys);
  keepChange(inUse_.assists, chosen.assists, saved_.assists);
  inUse_ = chosen;
  std::string reason;
  if (!saveSettings(file_, saved_, reason)) warnOnce(file_, reason);
}

void UserSettings::keepButtons(const std::array<int, 4>& buttons) {
  const std::string folder = configFolder();
  const std::string file = utf8Name(utf8Path(folder) / "key.txt");
  // Starts with the no-folder reason, so an empty config folder still has a reason to report.
  std::string reason = kNoConfigFolder;
  const std::string text = std::to_string(buttons[0]) + " " + std::to_string(buttons[1]) + " " +
                           std::to_string(buttons[2]) + " " + std::to_string(buttons[3]) + "\n";
  if (folder.empty() || !writeFileAtomically(file, text, reason)) warnOnce(file, reason);
}

void UserSettings::warnOnce(const std::string& file, const std::string& reason) {
  if (warned_) return;
  std::fprintf(stderr, "zelvo: cannot keep the settings in %s: %s; the game plays on\n",
               file.c_str(), reason.c_str());
  warned_ = true;
}
