#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class FileRead { Read, CannotOpen, TooLarge };

// The reason given for a file that is not there.
inline constexpr const char* kNoSuchFile = "no such file";

// Reads a whole regular file of at most `maxBytes` bytes. A folder, a device, a FIFO or a file
// that cannot be read is one that cannot be opened; every failure comes with its reason, never
// with an exception or a wait. Every file the game reads comes through here.
FileRead readFileBytes(const std::string& file, std::size_t maxBytes,
                       std::vector<std::uint8_t>& bytes, std::string& reason);

// The same for a text file, as one string.
FileRead readFileText(const std::string& file, std::size_t maxBytes, std::string& text,
                      std::string& reason);

// Empty when `file` is a regular file that can be opened for reading, else why not; for files
// that a library opens by name.
std::string regularFileFault(const std::string& file);
