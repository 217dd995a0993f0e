#include "media/midi_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/file_reader.h"

namespace {

constexpr std::size_t kHeaderBytes = 14;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr int kMostTracks = 128;  // the synthesiser's own limit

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

// Reads the events of one track chunk [at, end); adds up its delta times into `ticks`.
class TrackReader {
 public:
  TrackReader(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t end)
      : bytes_(bytes), at_(at), end_(end) {}

  // Empty when the track is well formed, else why not.
  std::string read(std::uint64_t& ticks) {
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
        if (type == 0x2F) return "";  // end of track: what follows is not read
        status = 0;
      } else if (status == 0xF0 || status == 0xF7) {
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
      }
    }
    return "";
  }

 private:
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

}  // namespace

MidiCheck checkMidi(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return refuse("empty file");
  if (bytes.size() < kHeaderBytes || !idAt(bytes, 0, "MThd")) {
    return refuse("not a standard MIDI file");
  }
  const std::uint32_t headerSize = readBe(bytes, 4, 4);
  if (headerSize < 6 || headerSize > bytes.size() - kChunkHeaderBytes) {
    return refuse("the header chunk has a wrong length");
  }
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

  std::uint64_t longestTrack = 0;
  std::size_t at = kChunkHeaderBytes + headerSize;
  for (std::uint32_t found = 0; found < tracks;) {
    if (bytes.size() - at < kChunkHeaderBytes) {
      return refuse("the header names " + std::to_string(tracks) + " tracks, the file holds " +
                    std::to_string(found));
    }
    const std::size_t body = at + kChunkHeaderBytes;
    const std::uint32_t size = readBe(bytes, at + 4, 4);
    if (size > bytes.size() - body) return refuse("a chunk runs past the end of the file");
    if (idAt(bytes, at, "MTrk")) {
      std::uint64_t ticks = 0;
      const std::string fault = TrackReader(bytes, body, body + size).read(ticks);
      if (!fault.empty()) return refuse("track " + std::to_string(found + 1) + ": " + fault);
      longestTrack = std::max(longestTrack, ticks);
      ++found;
    }
    at = body + size;
  }
  if (longestTrack == 0) return refuse("the piece lasts no time");
  return {true, ""};
}

bool playableMidiFile(const std::string& file) {
  std::vector<std::uint8_t> bytes;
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
