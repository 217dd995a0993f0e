#pragma once
#include <string>

// Finds the data folder: the given one, else $ZELVO_DATA, else data/ beside the program,
// else the installed share folder. Answers an empty string when there is none.
std::string findDataFolder(const std::string& given, const std::string& programDir);
