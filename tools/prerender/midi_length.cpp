/*
 * Measures how long a standard MIDI file plays. Each track chunk is walked with a bounded reader
 * that finds its length in ticks and gathers tempo changes into one map shared by all tracks. The
 * longest track's ticks are then converted to seconds through those tempos.
 */
#include "prerender/midi_length.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// Reads stay inside at to end; a read past end returns 0 and clears ok, so callers can check ok
// once after a run of reads.
struct Reader {
  const std::vector<std::uint8_t>& bytes;
  std::size_t at = 0;
  std::size_t end = 0;
  bool ok = true;

  std::uint32_t byte() {
    if (at >= end) {
      ok = false;
      return 0;
    }
    return bytes[at++];
  }
  std::uint32_t bigEndian(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | byte();
    return value;
  }
  // This reads at most four bytes, as MIDI variable-length quantities allow; for example, bytes
  // 0x81 0x00 give 128.
  std::uint32_t variable() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t b = byte();
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) break;
    }
    return value;
  }
};

// Walks one track: its length in ticks, and the tempo changes it holds (tick -> us a beat).
bool walkTrack(Reader& r, std::uint64_t& ticks, std::map<std::uint64_t, std::uint32_t>& tempos) {
  std::uint32_t status = 0;
  ticks = 0;
  while (r.ok && r.at < r.end) {
    ticks += r.variable();
    std::uint32_t first = r.byte();
    if (first & 0x80) {
      status = first;
      // After a new channel status, the data begins at the next byte; a first byte below 0x80 is
      // itself data that reuses the last status.
      if (status < 0xF0) first = r.byte();
    }
    if (status == 0xFF) {
      const std::uint32_t type = r.byte();
      const std::uint32_t length = r.variable();
      if (type == 0x51 && length == 3) {
        tempos[ticks] = r.bigEndian(3);
      } else {
        r.at += length;
      }
      if (type == 0x2F) return r.ok;
    } else if (status == 0xF0 || status == 0xF7) {
      r.at += r.variable();
    } else {
      const std::uint32_t kind = status & 0xF0;
      // Program change and channel pressure carry a single data byte, which has already been read,
      // while the other channel messages carry a second one.
      if (kind != 0xC0 && kind != 0xD0) r.byte();
    }
  }
  return r.ok;
}

}  // namespace

std::optional<double> midiSeconds(const std::vector<std::uint8_t>& bytes) {
  Reader r{bytes, 0, bytes.size()};
  if (r.bigEndian(4) != 0x4D546864 || r.bigEndian(4) != 6) return std::nullopt;
  r.bigEndian(2);
  const std::uint32_t tracks = r.bigEndian(2);
  const std::uint32_t division = r.bigEndian(2);
  // A division with its top bit set counts time-code frames rather than ticks a quarter, so it is
  // refused.
  if (!r.ok || division == 0 || (division & 0x8000)) return std::nullopt;
  std::uint64_t longest = 0;
  std::map<std::uint64_t, std::uint32_t> tempos;
  for (std::uint32_t track = 0; track < tracks; ++track) {
    if (r.bigEndian(4) != 0x4D54726B) return std::nullopt;
    const std::uint32_t length = r.bigEndian(4);
    if (!r.ok || length > bytes.size() - r.at) return std::nullopt;
    Reader body{bytes, r.at, r.at + length};
    std::uint64_t ticks = 0;
    if (!walkTrack(body, ticks, tempos)) return std::nullopt;
    longest = std::max(longest, ticks);
    r.at += length;
  }
  double seconds = 0;
  std::uint64_t tick = 0;
  std::uint32_t tempo = 500000;  // 120 beats a minute until told otherwise
  for (const auto& [at, next] : tempos) {
    // Tempo changes at or past the longest track's end don't change the length.
    if (at >= longest) break;
    seconds += double(at - tick) * tempo / division / 1e6;
    tick = at;
    tempo = next;
  }
  return seconds + double(longest - tick) * tempo / division / 1e6;
}
