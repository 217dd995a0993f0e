#pragma once
#include <filesystem>
#include <map>
#include <string>

// A player's home whose own files are all full of odd values: the controller's buttons in
// key.txt, settings.ini and a controller database in the config folder, the records in the
// data-home folder, and a controller mapping in SDL_GAMECONTROLLERCONFIG. A setting added to
// the game gets an odd value here, so that the tests using this home cover every setting.
struct PersonalHome {
  std::filesystem::path home;
  // A shell prefix (env NAME=value ...) that makes this home the one a program sees.
  std::string environment;
};
PersonalHome writeOddPersonalFiles(const std::filesystem::path& home);

// Every file under a folder with its bytes, to tell whether anything changed there.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder);
