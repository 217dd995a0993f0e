#pragma once
#include <string>
#include <vector>

struct DataFolderSearch {
  std::string folder;               // empty when none was found
  std::vector<std::string> looked;  // every place tried, in order
};

// Finds the data folder: the given one, else $ZELVO_DATA, else data/ beside the program,
// else the installed share folder beside it (../share/zelvo/). A folder given by option or
// variable is the answer or the failure: the search never goes past it.
DataFolderSearch findDataFolder(const std::string& given, const std::string& programDir);

// The folder of the running program, found without the current folder's help where possible.
std::string programFolder(const char* argv0);

// Whether a run reads the player's own files that change play. A replay (any run whose keys
// come from a script) plays the frames its script describes on every machine: its keys and
// buttons are the script's and its assists the script header's, whatever a player set for
// their own play; settings that change only how it looks and sounds may still apply.
enum class PersonalFiles { Read, Ignored };

inline constexpr const char* kDataKeyFile = "key.txt";

// The key file: key.txt in $XDG_CONFIG_HOME/zelvo/ (default ~/.config/zelvo/) when anything
// is there, readable or not, and personal files are read; else kDataKeyFile in the current
// folder, which is the data folder.
std::string findKeyFile(PersonalFiles personal = PersonalFiles::Read);
