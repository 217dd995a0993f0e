#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "music/song.h"

constexpr std::uint32_t kWholeNote = 4 * kTicksPerQuarter;

// A character of a source with the place it was written, for messages.
struct SourceChar {
  char c;
  int line;
  int column;
};
using SourceText = std::vector<SourceChar>;

// "name:line:column: message"
std::string placed(const std::string& sourceName, int line, int column, const std::string& message);

// The bar of a piece.
struct Meter {
  int beats = 4;
  int beatValue = 4;  // 4 a quarter, 8 an eighth
  std::uint32_t beatTicks() const { return kWholeNote / beatValue; }
  std::uint32_t barTicks() const { return beatTicks() * beats; }
  // "bar 3 beat 2" (both counted from 1), with any ticks past the beat.
  std::string where(std::uint32_t tick) const;
};

struct Note {
  std::uint32_t start;
  std::uint32_t length;
  int pitch;
  int velocity;
  int gate;  // eighths of the length that sound
};

using TempoChange = std::pair<std::uint32_t, int>;  // (tick, beats a minute)

// What one track's body plays.
struct TrackBody {
  std::uint32_t endTick = 0;
  std::vector<Note> notes;
  std::vector<MidiEvent> controls;  // program, volume and pan changes on its channel
};

// Reads the body of a track that plays on `channel` (0..15); its tempo changes are added
// to `tempos`. False with `error` set when the body has a fault.
bool readTrackBody(const SourceText& body, int channel, const Meter& meter,
                   const std::string& sourceName, std::vector<TempoChange>& tempos, TrackBody& out,
                   std::string& error);
