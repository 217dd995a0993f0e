#include "core/user_folders.h"

#include <shlobj.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>

#include "core/system.h"

namespace {

// The roaming application-data folder's zelvo, which SDL_GetPrefPath("", "zelvo") gives too.
// Windows sets APPDATA for every program; it is asked first so that a test can move it.
std::string appDataFolder() {
  if (const wchar_t* variable = _wgetenv(L"APPDATA"); variable && *variable) {
    return utf8Name(std::filesystem::path(variable) / "zelvo");
  }
  PWSTR folder = nullptr;
  std::string zelvo;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK) {
    zelvo = utf8Name(std::filesystem::path(folder) / "zelvo");
  }
  CoTaskMemFree(folder);
  return zelvo;
}

}  // namespace

const char* const kNoConfigFolder =
    "no config folder (APPDATA is not set and Windows names no application-data folder)";
const char* const kNoDataFolder =
    "no data folder (APPDATA is not set and Windows names no application-data folder)";

std::string configFolder() {
  return appDataFolder();
}

std::string dataHomeFolder() {
  return appDataFolder();
}
