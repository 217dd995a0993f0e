#include <shlobj.h>
#include <windows.h>

#include <cstdlib>

#include "core/system.h"

namespace fs = std::filesystem;

namespace {

std::wstring wide(const std::string& utf8) {
  return utf8Path(utf8).wstring();
}

}  // namespace

fs::path programPath(const char*) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      return fs::path(name);
    }
    name.resize(name.size() * 2);
  }
}

// The roaming application-data folder, where SDL_GetPrefPath puts a program's settings too.
fs::path settingsRoot() {
  PWSTR folder = nullptr;
  fs::path root;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK) root = folder;
  CoTaskMemFree(folder);
  return root;
}

std::FILE* openFile(const std::string& utf8Name, const char* mode) {
  return _wfopen(wide(utf8Name).c_str(), wide(mode).c_str());
}

void setEnvironment(const char* name, const char* value) {
  _wputenv_s(wide(name).c_str(), value ? wide(value).c_str() : L"");
}
