#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class FileRead { Read, CannotOpen, TooLarge };

// Reads a whole regular file of at most `maxBytes` bytes. A folder, a device or a file that
// cannot be read is one that cannot be opened; every failure comes with its reason, never
// with an exception.
FileRead readFileBytes(const std::string& file, std::size_t maxBytes,
                       std::vector<std::uint8_t>& bytes, std::string& reason);
