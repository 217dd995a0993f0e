#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "music/song.h"

// A standard MIDI file of format 1: the conductor track, then one track a part, each
// named and closed by its end-of-track event at the song's end tick.
std::vector<std::uint8_t> midiFileBytes(const Song& song);
bool writeMidiFile(const std::filesystem::path& file, const Song& song);
