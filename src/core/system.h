#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

// What differs between the operating systems, behind one interface: each system has its own
// system_*.cpp. Strings are UTF-8 everywhere, as SDL and the command line give them.

// The running program's own file, found without the current folder's help where possible.
std::filesystem::path programPath(const char* argv0);

// std::fopen for a UTF-8 file name.
std::FILE* openFile(const std::string& utf8Name, const char* mode);

// What a file descriptor is opened for. Every descriptor is binary and stays in this process.
enum class OpenFor {
  Reading,      // never waits, not even for a FIFO's writer
  CreatingNew,  // fails when the name exists
  Overwriting,  // an existing file written in place (a device, a FIFO)
};
// A file descriptor for a UTF-8 file name, as POSIX open(2) gives: -1 with errno set on failure
// (EISDIR for a folder that cannot be opened so).
int openDescriptor(const std::string& utf8Name, OpenFor purpose);
// Writes what the system holds of the file out to its disk; false with errno set on failure.
bool syncDescriptor(int fd);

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
