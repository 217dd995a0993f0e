#include "media/midi_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes chunk(const char* id, const Bytes& body) {
  Bytes out(id, id + 4);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((body.size() >> shift) & 0xFF);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// A header (format, tracks, ticks per quarter note) followed by the given chunks.
Bytes midi(int format, int tracks, int division, const std::vector<Bytes>& chunks) {
  Bytes out = chunk(
      "MThd", {0, static_cast<std::uint8_t>(format), static_cast<std::uint8_t>(tracks >> 8),
               static_cast<std::uint8_t>(tracks & 0xFF), static_cast<std::uint8_t>(division >> 8),
               static_cast<std::uint8_t>(division & 0xFF)});
  for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
  return out;
}

// A note on, and its note off by running status a quarter note later.
const Bytes kNote = {0x00, 0x90, 0x3C, 0x40, 0x83, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};

TEST(CheckMidi, AcceptsCompletePiecesWithLength) {
  const Bytes tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00};
  const Bytes sysexThenNote = {0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xC0, 0x05,
                               0x10, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00};
  struct Case {
    const char* name;
    Bytes file;
  } cases[] = {
      {"format 0", midi(0, 1, 480, {chunk("MTrk", kNote)})},
      {"format 1, a tempo track and a note track",
       midi(1, 2, 96, {chunk("MTrk", tempo), chunk("MTrk", kNote)})},
      {"an unknown chunk between tracks",
       midi(1, 2, 96, {chunk("MTrk", tempo), chunk("XYZW", {1, 2, 3}), chunk("MTrk", kNote)})},
      {"system exclusive and a program change", midi(0, 1, 480, {chunk("MTrk", sysexThenNote)})},
  };
  for (const Case& c : cases) {
    const MidiCheck check = checkMidi(c.file);
    EXPECT_TRUE(check.playable) << c.name << ": " << check.reason;
  }
}

TEST(CheckMidi, RefusesWhatTheSynthesiserCouldHangOn) {
  const Bytes good = midi(0, 1, 480, {chunk("MTrk", kNote)});
  Bytes longHeader = good;
  longHeader[7] = 200;
  struct Case {
    const char* name;
    Bytes file;
    const char* reason;
  } cases[] = {
      {"empty", {}, "empty file"},
      {"cut inside the header", Bytes(good.begin(), good.begin() + 13), "not a standard MIDI"},
      {"a header longer than the file", longHeader, "the header chunk has a wrong length"},
      {"cut inside the track", Bytes(good.begin(), good.end() - 1), "runs past the end"},
      {"format 2", midi(2, 1, 480, {chunk("MTrk", kNote)}), "MIDI format 2"},
      {"no tracks", midi(1, 0, 480, {}), "no tracks"},
      {"more tracks named than held", midi(1, 3, 480, {chunk("MTrk", kNote)}), "holds 1"},
      {"format 0 with two tracks", midi(0, 2, 480, {chunk("MTrk", kNote), chunk("MTrk", kNote)}),
       "2 tracks for format 0"},
      {"SMPTE time", midi(0, 1, 0xE728, {chunk("MTrk", kNote)}), "SMPTE"},
      {"no ticks", midi(0, 1, 0, {chunk("MTrk", kNote)}), "zero ticks"},
      {"no time at all", midi(0, 1, 480, {chunk("MTrk", {0x00, 0xFF, 0x2F, 0x00})}), "no time"},
      {"running status first", midi(0, 1, 480, {chunk("MTrk", {0x00, 0x3C, 0x40})}),
       "running status"},
      {"a meta event past its track", midi(0, 1, 480, {chunk("MTrk", {0x00, 0xFF, 0x01, 0x09})}),
       "meta event"},
      {"system exclusive past its track", midi(0, 1, 480, {chunk("MTrk", {0x00, 0xF0, 0x7F})}),
       "system exclusive"},
      {"a system message", midi(0, 1, 480, {chunk("MTrk", {0x00, 0xF2, 0x00, 0x00})}),
       "system message"},
      {"a status byte for data", midi(0, 1, 480, {chunk("MTrk", {0x00, 0x90, 0x90, 0x40})}),
       "status byte for data"},
      {"a delta time of five bytes",
       midi(0, 1, 480, {chunk("MTrk", {0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x40})}),
       "delta time"},
  };
  for (const Case& c : cases) {
    const MidiCheck check = checkMidi(c.file);
    EXPECT_FALSE(check.playable) << c.name;
    EXPECT_NE(check.reason.find(c.reason), std::string::npos) << c.name << ": " << check.reason;
  }
}

TEST(CheckMidi, EveryPieceOfTheGameIsPlayable) {
  int pieces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZELVO_DATA_DIR)) {
    if (entry.path().extension() != ".mid") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(checkMidi(bytes).playable) << entry.path() << ": " << checkMidi(bytes).reason;
    ++pieces;
  }
  EXPECT_EQ(pieces, 8);
}

}  // namespace
