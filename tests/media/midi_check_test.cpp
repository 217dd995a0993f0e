/*
 * Checks checkMidi, which decides whether the bytes of a standard MIDI file are playable and names
 * a reason when they are not, and readPlayableMidi, which refuses a file past kLargestMidiFile.
 * The helpers build files byte by byte: chunk adds a four-letter id and a 32-bit big-endian
 * length, midi puts a header chunk first, and the track builders write events with delta times and
 * running status. The tests cover accepted pieces, refusals matched on a substring of the reason,
 * every piece in the game's data folder, and the size limit.
 */
#include "media/midi_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/file_limits.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Only the id's first four bytes are used. A 12-byte body gets the length bytes 00 00 00 0C.
Bytes chunk(const char* id, const Bytes& body) {
  Bytes out(id, id + 4);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((body.size() >> shift) & 0xFF);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// A header (format, tracks, ticks per quarter note) followed by the given chunks.
Bytes midi(int format, int tracks, int division, const std::vector<Bytes>& chunks) {
  // The header body is 6 bytes, so the whole header is 14 bytes. Format sits in a 16-bit field
  // with a high byte of 0. Tracks and division are split into high and low bytes, so a division of
  // 480 becomes 01 E0.
  Bytes out = chunk(
      "MThd", {0, static_cast<std::uint8_t>(format), static_cast<std::uint8_t>(tracks >> 8),
               static_cast<std::uint8_t>(tracks & 0xFF), static_cast<std::uint8_t>(division >> 8),
               static_cast<std::uint8_t>(division & 0xFF)});
  for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
  return out;
}

// A note on, and its note off by running status a quarter note later.
const Bytes kNote = {0x00, 0x90, 0x3C, 0x40, 0x83, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};

// `count` notes starting together, by running status, ended a quarter note later.
Bytes notesAtOnce(int count) {
  // Only the first note carries the 0x90 status. Each later note is a zero delta plus a key and
  // velocity by running status. Keys are i % 128, so note 129 repeats key 0.
  Bytes track = {0x00, 0x90};
  for (int i = 0; i < count; ++i) {
    if (i > 0) track.push_back(0x00);
    track.insert(track.end(), {static_cast<std::uint8_t>(i % 128), 0x40});
  }
  // The delta 0x83 0x60 is (3 << 7) + 0x60 = 480 ticks. It is followed by a zero-velocity note for
  // key 0x3C and the end of track.
  track.insert(track.end(), {0x83, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
  return track;
}

// A track of a note and then the given meta event, after which it ends.
Bytes noteThenMeta(int type, const Bytes& data) {
  // The track is kNote without its last four bytes, which are the end-of-track event. When the
  // given type is 0x2F, that meta event is itself the end.
  Bytes track(kNote.begin(), kNote.end() - 4);
  track.insert(track.end(), {0x00, 0xFF, static_cast<std::uint8_t>(type),
                             static_cast<std::uint8_t>(data.size())});
  track.insert(track.end(), data.begin(), data.end());
  if (type != 0x2F) track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  return track;
}

TEST(CheckMidi, AcceptsCompletePiecesWithLength) {
  // The tempo bytes 07 A1 20 are 500000 microseconds per quarter note. This track holds no notes,
  // and the file passes because the other track does.
  const Bytes tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00};
  const Bytes withMetas = {0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08, 0x00, 0xFF, 0x59,
                           0x02, 0x00, 0x00, 0x00, 0xFF, 0x54, 0x05, 0x60, 0x00, 0x00, 0x00,
                           0x00, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90, 0x3C,
                           0x40, 0x83, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
  // The delta 0x83 0x60 puts 480 ticks between the program change and the note.
  const Bytes sysexThenNote = {0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xC0, 0x05,
                               0x83, 0x60, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00};
  struct Case {
    const char* name;
    Bytes file;
  } cases[] = {
      {"format 0", midi(0, 1, 480, {chunk("MTrk", kNote)})},
      {"format 1, a tempo track and a note track",
       midi(1, 2, 96, {chunk("MTrk", tempo), chunk("MTrk", kNote)})},
      {"meta events of the lengths the standard fixes",
       midi(0, 1, 480, {chunk("MTrk", withMetas)})},
      {"the most tracks", midi(1, 127, 480, std::vector<Bytes>(127, chunk("MTrk", kNote)))},
      {"a chord of 128 notes", midi(0, 1, 480, {chunk("MTrk", notesAtOnce(128))})},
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
  // Byte 7 is the low byte of the header length, so 200 claims more header than the file has.
  longHeader[7] = 200;
  Bytes headerOf7 = good;
  headerOf7[7] = 7;
  // Inserting a zero at offset 14, where the track chunk began, makes a real 7-byte header body.
  // That is still refused, because the header must be 6 bytes.
  headerOf7.insert(headerOf7.begin() + 14, 0);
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
      {"a chunk before the tracks",
       midi(0, 1, 480, {chunk("XYZW", {1, 2, 3}), chunk("MTrk", kNote)}), "\"XYZW\" where track 1"},
      {"a chunk between tracks",
       midi(1, 2, 96, {chunk("MTrk", kNote), chunk("XYZW", {1}), chunk("MTrk", kNote)}),
       "\"XYZW\" where track 2"},
      {"a chunk after the tracks", midi(0, 1, 480, {chunk("MTrk", kNote), chunk("XYZW", {})}),
       "bytes after the last track"},
      {"a damaged track name", midi(0, 1, 480, {chunk("\x06Trk", kNote)}), "\"\\x06Trk\""},
      {"a header of 7 bytes", headerOf7, "the header chunk has a wrong length"},
      {"128 tracks", midi(1, 128, 480, std::vector<Bytes>(128, chunk("MTrk", kNote))),
       "128 tracks"},
      {"a tempo of 0 bytes", midi(0, 1, 480, {chunk("MTrk", noteThenMeta(0x51, {}))}),
       "meta event 51 of 0 bytes, not 3"},
      {"a tempo of 2 bytes", midi(0, 1, 480, {chunk("MTrk", noteThenMeta(0x51, {1, 2}))}),
       "meta event 51 of 2 bytes"},
      {"a tempo of 4 bytes", midi(0, 1, 480, {chunk("MTrk", noteThenMeta(0x51, {0, 1, 2, 3}))}),
       "meta event 51 of 4 bytes"},
      {"an end of track of 1 byte", midi(0, 1, 480, {chunk("MTrk", noteThenMeta(0x2F, {0}))}),
       "meta event 2F of 1 bytes"},
      {"a time signature of 2 bytes", midi(0, 1, 480, {chunk("MTrk", noteThenMeta(0x58, {4, 2}))}),
       "meta event 58 of 2 bytes"},
      {"a key signature of 0 bytes", midi(0, 1, 480, {chunk("MTrk", noteThenMeta(0x59, {}))}),
       "meta event 59 of 0 bytes"},
      {"an SMPTE offset of 0 bytes", midi(0, 1, 480, {chunk("MTrk", noteThenMeta(0x54, {}))}),
       "meta event 54 of 0 bytes"},
      {"a system exclusive starting with F7",
       midi(0, 1, 480, {chunk("MTrk", {0x00, 0xF7, 0x01, 0x7E, 0x00, 0xFF, 0x2F, 0x00})}),
       "escaped system exclusive"},
      {"129 notes at one tick", midi(0, 1, 480, {chunk("MTrk", notesAtOnce(129))}),
       "more than 128 notes start at tick 0"},
      {"no end of track", midi(0, 1, 480, {chunk("MTrk", Bytes(kNote.begin(), kNote.end() - 4))}),
       "without its end-of-track"},
      {"a tick at the fastest tempo",
       midi(0, 1, 0x7FFF,
            {chunk("MTrk", {0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01, 0x00, 0x90, 0x3C, 0x40, 0x01,
                            0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00})}),
       "lasts less than 0.1 s"},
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

// The data folder must hold exactly eight .mid files, and each one must pass.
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

// A piece of nearly the largest size, one note after another, is checked; a file one byte
// larger is refused before it is read.
TEST(CheckMidi, PiecesUpToTheLimitAreRead) {
  // Each 8-byte note starts at delta 0 and ends 0x60 = 96 ticks later with 0x80. A margin of 64
  // bytes leaves room for the 4-byte end of track, the 8-byte track chunk header and the 14-byte
  // file header.
  Bytes notes;
  while (notes.size() + 64 < kLargestMidiFile) {
    notes.insert(notes.end(), {0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x00});
  }
  notes.insert(notes.end(), {0x00, 0xFF, 0x2F, 0x00});
  const Bytes piece = midi(0, 1, 480, {chunk("MTrk", notes)});
  ASSERT_LE(piece.size(), kLargestMidiFile);
  EXPECT_TRUE(checkMidi(piece).playable) << checkMidi(piece).reason;

  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zelvo_piece_" + std::to_string(::getpid()));
  Bytes tooLarge = piece;
  // Resizing pads with zero bytes to exactly one byte past the limit.
  tooLarge.resize(kLargestMidiFile + 1);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(tooLarge.data()), tooLarge.size());
  Bytes read;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(readPlayableMidi(file.string(), read));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("larger than"), std::string::npos);
  std::filesystem::remove(file);
}

}  // namespace
