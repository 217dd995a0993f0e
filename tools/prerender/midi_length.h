#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// Seconds from the start of a standard MIDI file to the end of its longest track, under its
// tempo changes: where the synthesiser starts a looping piece again.
std::optional<double> midiSeconds(const std::vector<std::uint8_t>& bytes);
