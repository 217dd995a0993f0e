#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/file_limits.h"

struct MidiCheck {
  bool playable = false;
  std::string reason;  // why not, for the terminal
};

// Whether a standard MIDI file is one the synthesiser is known to play. It trusts the header
// and the chunk lengths, skips what it does not know in ways that can loop, and loops a short
// piece in place, so a file it only partly understands can hang the audio thread. Accepted:
// a format 0 or 1 file with ticks per quarter note, its header of 6 bytes followed by nothing
// but its 1 to 127 whole track chunks; well-formed events, meta events of the lengths the
// standard fixes, no escaped system exclusive, every track closed by its end-of-track event,
// at most 128 notes starting on one tick, and at least 0.1 s of music at its fastest tempo.
MidiCheck checkMidi(const std::vector<std::uint8_t>& bytes);

// Reads a music file into `bytes` and checks it; when it will not do, says on stderr which
// file and why, and that the game plays on without it.
bool readPlayableMidi(const std::string& file, std::vector<std::uint8_t>& bytes);
