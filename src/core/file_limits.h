#pragma once
#include <cstddef>

// The largest file of each kind the game reads. A player's data never comes near them, and
// with every file at its limit the whole game still stays within the memory and start-up
// time that docs/reliability.md states.
inline constexpr std::size_t kLargestPictureFile = 4 << 20;
inline constexpr std::size_t kLargestWaveFile = 4 << 20;
inline constexpr std::size_t kLargestMidiFile = 1 << 20;
inline constexpr std::size_t kLargestMapFile = 64 << 10;
inline constexpr std::size_t kLargestKeyFile = 64 << 10;
inline constexpr std::size_t kLargestInputScript = 4 << 20;
