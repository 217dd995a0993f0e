/*
 * Turns a Song into the bytes of a standard MIDI file and writes them out: midiFileBytes builds
 * the header, then adds one chunk per track from trackChunk, which uses putVariable for delta
 * times and lengths and putBig for fixed-width fields.
 */
#include "music/midi_file.h"

#include <fstream>

namespace {

// Most significant byte first, e.g. putBig(out, 6, 4) appends 00 00 00 06.
void putBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back((value >> (8 * i)) & 0xFF);
}

// MIDI variable-length quantity: 7 bits a byte, high bit set on every byte but the last, so 200
// becomes 0x81 0x48.
void putVariable(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(groups[--count] | 0x80);
  out.push_back(groups[0]);
}

std::vector<std::uint8_t> trackChunk(const MidiTrack& track, std::uint32_t endTick) {
  std::vector<std::uint8_t> body;
  putVariable(body, 0);
  body.insert(body.end(), {0xFF, 0x03});
  putVariable(body, track.name.size());
  body.insert(body.end(), track.name.begin(), track.name.end());
  std::uint32_t tick = 0;
  for (const MidiEvent& event : track.events) {
    // Deltas are unsigned differences, so events must come in tick order, as trackOf sorts them.
    putVariable(body, event.tick - tick);
    tick = event.tick;
    body.insert(body.end(), event.bytes.begin(), event.bytes.end());
  }
  putVariable(body, endTick - tick);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});

  std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
  putBig(chunk, body.size(), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

}  // namespace

std::vector<std::uint8_t> midiFileBytes(const Song& song) {
  std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
  putBig(out, 6, 4);
  putBig(out, 1, 2);
  putBig(out, song.tracks.size(), 2);
  putBig(out, kTicksPerQuarter, 2);
  for (const MidiTrack& track : song.tracks) {
    const std::vector<std::uint8_t> chunk = trackChunk(track, song.endTick);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

bool writeMidiFile(const std::filesystem::path& file, const Song& song) {
  const std::vector<std::uint8_t> bytes = midiFileBytes(song);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
