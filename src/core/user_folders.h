#pragma once
#include <string>

// The player's own folders, as the XDG base directories name them: settings in
// $XDG_CONFIG_HOME/zelvo (default ~/.config/zelvo), records in $XDG_DATA_HOME/zelvo (default
// ~/.local/share/zelvo). Empty when neither the variable nor HOME gives one.
std::string configFolder();
std::string dataHomeFolder();

// Writes `text` to a temporary file beside `file` and renames it over `file`, so that a
// reader finds either the old whole file or the new one. Makes the folder when it is missing.
// On failure answers false with the reason and leaves `file` as it was.
bool writeFileAtomically(const std::string& file, const std::string& text, std::string& reason);
