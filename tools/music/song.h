#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int kTicksPerQuarter = 480;

// One MIDI message at an absolute tick: a channel message, or a meta event written
// exactly as it appears in the file (0xFF, type, length, payload).
struct MidiEvent {
  std::uint32_t tick = 0;
  std::vector<std::uint8_t> bytes;
  bool operator==(const MidiEvent&) const = default;
};

struct MidiTrack {
  std::string name;
  int channel = -1;  // 0..15; -1 for the conductor track
  std::vector<MidiEvent> events;
};

// A compiled piece. tracks[0] is the conductor (time signature and tempo); every track
// ends at `endTick`, a bar line, so the piece loops without a seam.
struct Song {
  std::string title;
  std::uint32_t barTicks = 4 * kTicksPerQuarter;
  std::uint32_t endTick = 0;
  std::vector<MidiTrack> tracks;
};

// The playing time of the whole piece through its tempo changes.
double songSeconds(const Song& song);
