#pragma once
#include <filesystem>

// Files only some systems have. Each answers false where the system has none (Windows), and a
// test then leaves out the cases that need it.
bool makeFifo(const std::filesystem::path& path);
bool makeSymlink(const std::filesystem::path& target, const std::filesystem::path& link);
