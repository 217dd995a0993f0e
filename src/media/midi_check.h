#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t kLargestMidiFile = 16 << 20;

struct MidiCheck {
  bool playable = false;
  std::string reason;  // why not, for the terminal
};

// Whether a standard MIDI file is safe to hand to the synthesiser. It trusts the header and
// the chunk lengths, and loops a piece without length in place, so a damaged file can hang
// the audio thread: refuse what is not a complete format 0 or 1 file with ticks per quarter
// note, whole track chunks, well-formed events and at least one tick of music.
MidiCheck checkMidi(const std::vector<std::uint8_t>& bytes);

// Reads a music file and checks it; when it will not do, says on stderr which file and why,
// and that the game plays on without it.
bool playableMidiFile(const std::string& file);
