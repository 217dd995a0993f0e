#pragma once
#include <string>

// The player's own folders. On POSIX systems the XDG base directories name them: settings in
// $XDG_CONFIG_HOME/zelvo (default ~/.config/zelvo), records in $XDG_DATA_HOME/zelvo (default
// ~/.local/share/zelvo); empty when neither the variable nor HOME gives one. On Windows both
// are %APPDATA%\zelvo, the folder SDL_GetPrefPath gives. Each system has its own
// user_folders_*.cpp.
std::string configFolder();
std::string dataHomeFolder();
// Why configFolder() or dataHomeFolder() gave none, in this system's terms.
extern const char* const kNoConfigFolder;
extern const char* const kNoDataFolder;

// Writes `text` to a temporary file beside `file` and renames it over `file`, so that a
// reader finds either the old whole file or the new one. Makes the folder when it is missing.
// On failure answers false with the reason and leaves `file` as it was.
bool writeFileAtomically(const std::string& file, const std::string& text, std::string& reason);
