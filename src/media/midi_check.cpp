#include "media/midi_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "core/file_limits.h"
#include "core/file_reader.h"

namespace {

constexpr std::size_t kHeaderBytes = 14;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::uint32_t kHeaderLength = 6;
// The synthesiser keeps 128 tracks, but a piece of 128 does not play.
constexpr std::uint32_t kMostTracks = 127;
// A chord of every key of a few instruments at once; far more is no music, only work that can
// keep the synthesiser from ever finishing a buffer.
constexpr int kMostNotesAtOnce = 128;
// A piece shorter than this, looped, would restart many times in one buffer.
constexpr std::uint64_t kShortestPieceMicroseconds = 100000;
constexpr std::uint32_t kDefaultTempo = 500000;  // microseconds per quarter note

constexpr int kEndOfTrack = 0x2F;
constexpr int kSetTempo = 0x51;

// Meta events whose length the standard fixes, and that length; the synthesiser refuses the
// others, and a piece it refused partly can hang it.
struct FixedMeta {
  int type;
  std::uint32_t length;
};
constexpr FixedMeta kFixedMetas[] = {
    {0x20, 1},         // channel prefix
    {0x21, 1},         // port
    {kEndOfTrack, 0},  // end of track
    {kSetTempo, 3},    // tempo
    {0x54, 5},         // SMPTE offset
    {0x58, 4},         // time signature
    {0x59, 2},         // key signature
};

std::uint32_t readBe(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

bool idAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* id) {
  return std::memcmp(bytes.data() + at, id, 4) == 0;
}

MidiCheck refuse(const std::string& reason) {
  return {false, reason};
}

// What the tracks hold, gathered over all of them.
struct PieceFacts {
  std::uint64_t longestTrack = 0;  // in ticks
  std::uint32_t fastestTempo = kDefaultTempo;
  std::map<std::uint64_t, int> notesAt;  // notes starting at each tick
};

// Reads the events of one track chunk [at, end); adds what it finds to `facts`.
class TrackReader {
 public:
  TrackReader(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t end)
      : bytes_(bytes), at_(at), end_(end) {}

  // Empty when the track is well formed, else why not.
  std::string read(PieceFacts& facts) {
    std::uint64_t ticks = 0;
    int status = 0;
    while (at_ < end_) {
      std::uint32_t delta = 0;
      if (!variableLength(delta)) return "a delta time runs past its track";
      ticks += delta;
      if (at_ >= end_) return "a track ends inside an event";
      int byte = bytes_[at_];
      if (byte & 0x80) {
        ++at_;
        status = byte;
      } else if (status == 0) {
        return "running status before any status byte";
      }
      if (status == 0xFF) {
        if (at_ >= end_) return "a meta event runs past its track";
        const int type = bytes_[at_++];
        std::uint32_t length = 0;
        if (!variableLength(length) || !skip(length)) return "a meta event runs past its track";
        if (const std::string fault = metaLengthFault(type, length); !fault.empty()) return fault;
        if (type == kSetTempo) {
          const std::uint32_t tempo = readBe(bytes_, at_ - 3, 3);
          if (tempo == 0) return "a tempo of zero";
          facts.fastestTempo = std::min(facts.fastestTempo, tempo);
        }
        if (type == kEndOfTrack) {
          // What follows in the chunk is not read.
          facts.longestTrack = std::max(facts.longestTrack, ticks);
          return "";
        }
        status = 0;
      } else if (status == 0xF7) {
        return "an escaped system exclusive event is not played";
      } else if (status == 0xF0) {
        std::uint32_t length = 0;
        if (!variableLength(length) || !skip(length)) {
          return "a system exclusive event runs past its track";
        }
        status = 0;
      } else if (status > 0xF0) {
        return "a system message inside a track";
      } else {
        const int kind = status & 0xF0;
        const std::uint32_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        for (std::uint32_t i = 0; i < dataBytes; ++i) {
          if (at_ >= end_) return "a channel event runs past its track";
          if (bytes_[at_++] & 0x80) return "a channel event with a status byte for data";
        }
        const bool noteOn = kind == 0x90 && bytes_[at_ - 1] != 0;
        if (noteOn && ++facts.notesAt[ticks] > kMostNotesAtOnce) {
          return "more than " + std::to_string(kMostNotesAtOnce) + " notes start at tick " +
                 std::to_string(ticks);
        }
      }
    }
    return "a track without its end-of-track event";
  }

 private:
  static std::string metaLengthFault(int type, std::uint32_t length) {
    for (const FixedMeta& meta : kFixedMetas) {
      if (meta.type == type && meta.length != length) {
        char text[96];
        std::snprintf(text, sizeof text, "a meta event %02X of %u bytes, not %u", type,
                      static_cast<unsigned>(length), static_cast<unsigned>(meta.length));
        return text;
      }
    }
    return "";
  }

  // At most four bytes, as the file format allows.
  bool variableLength(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      if (at_ >= end_) return false;
      const int byte = bytes_[at_++];
      value = (value << 7) | (byte & 0x7F);
      if (!(byte & 0x80)) return true;
    }
    return false;
  }

  bool skip(std::uint32_t length) {
    if (length > end_ - at_) return false;
    at_ += length;
    return true;
  }

  const std::vector<std::uint8_t>& bytes_;
  std::size_t at_;
  std::size_t end_;
};

std::string chunkName(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::string name;
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t c = bytes[at + i];
    if (c >= 0x20 && c < 0x7F) {
      name += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      name += escaped;
    }
  }
  return name;
}

}  // namespace

MidiCheck checkMidi(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return refuse("empty file");
  if (bytes.size() < kHeaderBytes || !idAt(bytes, 0, "MThd")) {
    return refuse("not a standard MIDI file");
  }
  const std::uint32_t headerSize = readBe(bytes, 4, 4);
  if (headerSize != kHeaderLength) return refuse("the header chunk has a wrong length");
  const std::uint32_t format = readBe(bytes, 8, 2);
  const std::uint32_t tracks = readBe(bytes, 10, 2);
  const std::uint32_t division = readBe(bytes, 12, 2);
  if (format > 1) return refuse("MIDI format " + std::to_string(format) + " is not played");
  if (tracks == 0) return refuse("no tracks");
  if (tracks > kMostTracks || (format == 0 && tracks != 1)) {
    return refuse(std::to_string(tracks) + " tracks for format " + std::to_string(format));
  }
  if (division & 0x8000) return refuse("SMPTE time division is not played");
  if (division == 0) return refuse("zero ticks per quarter note");

  // The tracks follow the header one after another, with nothing between, before or after.
  PieceFacts facts;
  std::size_t at = kHeaderBytes;
  for (std::uint32_t found = 0; found < tracks; ++found) {
    if (bytes.size() - at < kChunkHeaderBytes) {
      return refuse("the header names " + std::to_string(tracks) + " tracks, the file holds " +
                    std::to_string(found));
    }
    const std::size_t body = at + kChunkHeaderBytes;
    const std::uint32_t size = readBe(bytes, at + 4, 4);
    if (size > bytes.size() - body) return refuse("a chunk runs past the end of the file");
    if (!idAt(bytes, at, "MTrk")) {
      return refuse("a chunk \"" + chunkName(bytes, at) + "\" where track " +
                    std::to_string(found + 1) + " should be");
    }
    const std::string fault = TrackReader(bytes, body, body + size).read(facts);
    if (!fault.empty()) return refuse("track " + std::to_string(found + 1) + ": " + fault);
    at = body + size;
  }
  if (at != bytes.size()) return refuse("bytes after the last track");
  if (facts.longestTrack == 0) return refuse("the piece lasts no time");
  // Every tick lasts at least as long as at the fastest tempo.
  const double shortest = static_cast<double>(facts.longestTrack) * facts.fastestTempo / division;
  if (shortest < kShortestPieceMicroseconds) {
    return refuse("the piece lasts less than 0.1 s");
  }
  return {true, ""};
}

bool readPlayableMidi(const std::string& file, std::vector<std::uint8_t>& bytes) {
  std::string reason;
  if (readFileBytes(file, kLargestMidiFile, bytes, reason) == FileRead::Read) {
    const MidiCheck check = checkMidi(bytes);
    if (check.playable) return true;
    reason = check.reason;
  }
  std::fprintf(stderr, "zelvo: %s: %s; playing on without this piece\n", file.c_str(),
               reason.c_str());
  return false;
}
