#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

// What differs between the operating systems, behind one interface: each system has its own
// system_*.cpp. Strings are UTF-8 everywhere, as SDL and the command line give them.

// The running program's own file, found without the current folder's help where possible.
std::filesystem::path programPath(const char* argv0);

// The folder under which programs keep a user's settings (~/.config, %APPDATA%); empty when
// there is none.
std::filesystem::path settingsRoot();

// std::fopen for a UTF-8 file name.
std::FILE* openFile(const std::string& utf8Name, const char* mode);

// Sets or (with nullptr) removes an environment variable of this process.
void setEnvironment(const char* name, const char* value);

// A UTF-8 string as a path and back, the same on every system.
inline std::filesystem::path utf8Path(const std::string& name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}
inline std::string utf8Name(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}
