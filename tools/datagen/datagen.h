#pragma once
#include <filesystem>

// Each writer fills the data folder with one family of files; false after a failure,
// which it has reported on stderr.
bool writePictures(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir);
bool writeSounds(const std::filesystem::path& dataDir);
bool writeMusic(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir);
bool writeMaps(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir);
