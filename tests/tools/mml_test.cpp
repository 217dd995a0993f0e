/*
 * Checks that compileMml turns the text notation into a Song of MIDI tracks, and that
 * midiFileBytes writes a Song as a standard MIDI file. The helpers compile a one-track piece and
 * reduce it to (tick, pitch, velocity) triples, so most cases compare only timing and pitch.
 * tracks[0] is the conductor, holding time signature and tempo, and the declared tracks follow in
 * order. Times are at 480 ticks a quarter, so a whole note and a 4/4 bar are 1920. Bad input is
 * checked by finding a message, with its file:line:column place, in the returned error.
 */
#include "music/mml.h"

#include <gtest/gtest.h>

#include <tuple>

#include "music/midi_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// (tick, pitch, velocity) of each note-on and (tick, pitch, 0) of each note-off, in order.
using NoteEvent = std::tuple<std::uint32_t, int, int>;

// Masking off the channel nibble keeps note-ons (0x9n) and note-offs (0x8n) on any channel and
// drops program, controller and meta events; an off is recorded with velocity 0.
std::vector<NoteEvent> notesOf(const MidiTrack& track) {
  std::vector<NoteEvent> notes;
  for (const MidiEvent& event : track.events) {
    const int kind = event.bytes[0] & 0xF0;
    if (kind == 0x90) notes.push_back({event.tick, event.bytes[1], event.bytes[2]});
    if (kind == 0x80) notes.push_back({event.tick, event.bytes[1], 0});
  }
  return notes;
}

// EXPECT rather than ASSERT, so a failed compile reports its error and the test carries on with
// whatever song came back.
Song compiled(const std::string& text) {
  const MmlResult result = compileMml(text, "test.mml");
  EXPECT_TRUE(result.ok) << result.error;
  return result.song;
}

// A one-track piece in 4/4 whose body is `body`.
std::vector<NoteEvent> notesOfBody(const std::string& body) {
  const Song song = compiled("track a\na: " + body + "\n");
  // A good compile gives the conductor plus the one track; any other count yields an empty list,
  // which fails the comparison instead of indexing past the end.
  return song.tracks.size() == 2 ? notesOf(song.tracks[1]) : std::vector<NoteEvent>{};
}

constexpr int kMiddleC = 60;

}  // namespace

TEST(MusicNotation, TrackCompilesToItsSettingsThenNotesInTime) {
  const Song song = compiled(
      "track lead channel 3 program 81 volume 90 pan 32 reverb 20 chorus 10\n"
      "lead: o4 c4 d8. e16 > c2 | < b4 r4 c+8 d-8 v70 e4 |\n");
  ASSERT_EQ(song.tracks.size(), 2u);
  const MidiTrack& lead = song.tracks[1];
  EXPECT_EQ(lead.name, "lead");
  EXPECT_EQ(lead.channel, 2);
  // Channel 3 becomes byte 2 and program 81 becomes 80, MIDI counting both from zero; then
  // controllers 7, 10, 91 and 93 follow at tick 0. Traced: d8. is 240 + 120 = 360 ticks, so 480 to
  // 840; '>' lifts c to 72; r4 leaves 2400 to 2880 silent; c+8 and d-8 both give 61; v70 changes
  // the velocity of later notes only, from the default 100.
  const std::vector<MidiEvent> expected = {
      {0, {0xC2, 80}},         {0, {0xB2, 7, 90}},      {0, {0xB2, 10, 32}},
      {0, {0xB2, 91, 20}},     {0, {0xB2, 93, 10}},     {0, {0x92, 60, 100}},
      {480, {0x82, 60, 0}},    {480, {0x92, 62, 100}},  {840, {0x82, 62, 0}},
      {840, {0x92, 64, 100}},  {960, {0x82, 64, 0}},    {960, {0x92, 72, 100}},
      {1920, {0x82, 72, 0}},   {1920, {0x92, 71, 100}}, {2400, {0x82, 71, 0}},
      {2880, {0x92, 61, 100}}, {3120, {0x82, 61, 0}},   {3120, {0x92, 61, 100}},
      {3360, {0x82, 61, 0}},   {3360, {0x92, 64, 70}},  {3840, {0x82, 64, 0}},
  };
  EXPECT_EQ(lead.events, expected);
  EXPECT_EQ(song.endTick, 3840u);
}

TEST(MusicNotation, LengthsOctavesAndDrums) {
  struct Case {
    const char* body;
    std::vector<NoteEvent> notes;
  };
  // l8 sets the bare length to 240 and c. to 360, and l4. makes it 720; c6 is 1920 / 6 = 320; o4 c
  // is 60 and o2 a is 45; b+ rises to 72, c- falls to 59; K, S and H are 36, 38 and 42; q4 sounds
  // c2 for 480 of its 960 ticks, q8 for all of it.
  const Case cases[] = {
      {"l8 c c4 c. c16 l4. c",
       {{0, 60, 100},
        {240, 60, 0},
        {240, 60, 100},
        {720, 60, 0},
        {720, 60, 100},
        {1080, 60, 0},
        {1080, 60, 100},
        {1200, 60, 0},
        {1200, 60, 100},
        {1920, 60, 0}}},
      {"c6 c6 c6 c2",
       {{0, 60, 100},
        {320, 60, 0},
        {320, 60, 100},
        {640, 60, 0},
        {640, 60, 100},
        {960, 60, 0},
        {960, 60, 100},
        {1920, 60, 0}}},
      {"o2 a1", {{0, 45, 100}, {1920, 45, 0}}},
      {"o5 < < > c1", {{0, 60, 100}, {1920, 60, 0}}},
      {"b+2 c-2", {{0, 72, 100}, {960, 72, 0}, {960, 59, 100}, {1920, 59, 0}}},
      {"{K H}2 S4 H4",
       {{0, 36, 100},
        {0, 42, 100},
        {960, 36, 0},
        {960, 42, 0},
        {960, 38, 100},
        {1440, 38, 0},
        {1440, 42, 100},
        {1920, 42, 0}}},
      {"K2 S4 H4",
       {{0, 36, 100}, {960, 36, 0}, {960, 38, 100}, {1440, 38, 0}, {1440, 42, 100}, {1920, 42, 0}}},
      {"q4 v80 c2 q8 c2", {{0, 60, 80}, {480, 60, 0}, {960, 60, 80}, {1920, 60, 0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(notesOfBody(c.body), c.notes) << c.body;
}

TEST(MusicNotation, TiesAndLengtheningMakeOneNote) {
  // '&' joins the next equal note and '^4' adds a quarter, so 960 + 480 + 480 make one 1920-tick
  // note; the second case ties across a bar line, and its '^' lengthens the rest.
  EXPECT_EQ(notesOfBody("c2 & c4 ^4 |"), (std::vector<NoteEvent>{{0, 60, 100}, {1920, 60, 0}}));
  EXPECT_EQ(notesOfBody("r2 c2 & | c2 r4 ^4 |"),
            (std::vector<NoteEvent>{{960, 60, 100}, {2880, 60, 0}}));
  EXPECT_EQ(notesOfBody("{c e}2&{e c}2"),
            (std::vector<NoteEvent>{{0, 60, 100}, {0, 64, 100}, {1920, 60, 0}, {1920, 64, 0}}));
  // A gate shortens the whole tied note, not each piece of it.
  EXPECT_EQ(notesOfBody("q4 c2&c2"), (std::vector<NoteEvent>{{0, 60, 100}, {960, 60, 0}}));
}

TEST(MusicNotation, ChordsSoundTogetherAndKeepTheOctave) {
  // The '>' in the braces raises only the last chord note; the c after '}' is 60 again.
  EXPECT_EQ(notesOfBody("{c e g >c}2 c2"), (std::vector<NoteEvent>{{0, 60, 100},
                                                                   {0, 64, 100},
                                                                   {0, 67, 100},
                                                                   {0, 72, 100},
                                                                   {960, 60, 0},
                                                                   {960, 64, 0},
                                                                   {960, 67, 0},
                                                                   {960, 72, 0},
                                                                   {960, 60, 100},
                                                                   {1920, 60, 0}}));
}

TEST(MusicNotation, LoopsRepeatAndLeaveAtTheColonOnTheLastPass) {
  // Only note-ons are kept, since offs have velocity 0.
  const auto pitches = [](const std::string& body) {
    std::vector<int> out;
    for (const auto& [tick, pitch, velocity] : notesOfBody(body)) {
      if (velocity > 0) out.push_back(pitch);
    }
    return out;
  };
  // [c : d]3 leaves at ':' on its third pass, giving c d c d c then e. In the octave case two
  // passes leave o6, and two '<' return to o4.
  EXPECT_EQ(pitches("l8 [c : d]3 e r4"), (std::vector<int>{60, 62, 60, 62, 60, 64}));
  EXPECT_EQ(pitches("l8 [[c]2 d]2 r4"), (std::vector<int>{60, 60, 62, 60, 60, 62}));
  EXPECT_EQ(pitches("l4 [c]4"), (std::vector<int>{60, 60, 60, 60}));
  // Octave changes inside a loop carry over, as they would written out.
  EXPECT_EQ(pitches("l4 [c >]2 < < c r"), (std::vector<int>{60, 72, 60}));
}

TEST(MusicNotation, PhrasesPasteWhereTheyAreUsed) {
  const Song song = compiled(
      "track a\ntrack b\n"
      "define bar  l4 c d e f\n"
      "define two  $bar $bar\n"
      "a: $two\n"
      "b: $bar |\n"
      "b: o3 $bar\n");
  // $two pastes bar twice, eight notes or 16 events; both 'b:' lines append to one track, so event
  // 8 is the first note-on of the o3 line, pitch 48.
  EXPECT_EQ(notesOf(song.tracks[1]).size(), 16u);
  EXPECT_EQ(std::get<1>(notesOf(song.tracks[2])[8]), 48);
}

TEST(MusicNotation, ConductorCarriesTimeAndTempoChanges) {
  const Song song = compiled(
      "time 3/4\ntempo 150\ntrack a\ntrack b\n"
      "a: c2. | t100 c2. |\n"
      "b: r2. | r2. |\n");
  // Time 3/4 is meta 0x58 with denominator as the power 2; tempo is meta 0x51 in microseconds a
  // beat, 60,000,000 / 150 = 400000. The t100 from track a lands here at 1440, bar 2 of 3/4.
  const std::vector<MidiEvent> expected = {
      {0, {0xFF, 0x58, 0x04, 3, 2, 24, 8}},
      {0, {0xFF, 0x51, 0x03, 0x06, 0x1A, 0x80}},     // 400000 us a beat
      {1440, {0xFF, 0x51, 0x03, 0x09, 0x27, 0xC0}},  // 600000 us a beat
  };
  EXPECT_EQ(song.tracks[0].events, expected);
  EXPECT_EQ(song.barTicks, 1440u);
  // 3 beats × 0.4 s = 1.2 s, then 3 × 0.6 s = 1.8 s.
  EXPECT_NEAR(songSeconds(song), 1.2 + 1.8, 1e-9);
}

TEST(MusicNotation, TracksWithoutAChannelSkipTheDrums) {
  std::string text = "track d channel 10\n";
  std::string bodies = "d: c1\n";
  for (int i = 0; i < 10; ++i) {
    text += "track t" + std::to_string(i) + "\n";
    bodies += "t" + std::to_string(i) + ": c1\n";
  }
  const Song song = compiled(text + bodies);
  // Channel 10 is stored as 9. t0 to t8 take 0 to 8 and t9 skips 9, held by d, to take 10;
  // tracks[9] is t7 because the conductor and d come first.
  EXPECT_EQ(song.tracks[1].channel, 9);
  EXPECT_EQ(song.tracks[9].channel, 7);
  EXPECT_EQ(song.tracks[10].channel, 8);
  EXPECT_EQ(song.tracks[11].channel, 10);
}

TEST(MusicNotation, FaultsAreReportedWithTheirPlace) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Places count from 1: in 'a: c2 | c2' the bar line is column 7, at beat 3 of bar 1. Cases
  // giving only a message leave the place unchecked.
  const Case cases[] = {
      {"track a\na: c1\nb: c1\n", "test.mml:3:1: no track named 'b'"},
      {"track a\na: c7 c1\n", "test.mml:2:4: no note is 1/7 long"},
      {"track a\na: c64... c1\n", "test.mml:2:4: too many dots"},
      {"track a\na: c2&d2\n", "test.mml:2:7: a tie must join the same notes"},
      {"track a\na: c2&r2\n", "a tie cannot end in a rest"},
      {"track a\na: c1&\n", "test.mml:2:6: a tie at the end of the track"},
      {"track a\na: [c2 c2\n", "test.mml:2:4: loop not closed"},
      {"track a\na: {c e g\n", "test.mml:2:4: chord not closed"},
      {"track a\na: {c4 e}\n", "write the chord's length after '}'"},
      {"track a\na: o9 g+1\n", "test.mml:2:7: note outside the MIDI range"},
      {"track a\na: c2 | c2\n", "test.mml:2:7: bar line at bar 1 beat 3"},
      {"track a\na: c1 x\n", "test.mml:2:7: unexpected 'x'"},
      {"track a\na: c1 ]\n", "unexpected ']'"},
      {"track a\na: c1 : c1\n", "unexpected ':'"},
      {"track a\na: $riff\n", "test.mml:2:4: no phrase named 'riff'"},
      {"track a channel 2\ntrack b channel 2\n", "test.mml:2:1: channel 2 is already 'a'"},
      {"track a program 0\n", "program must be 1 to 128"},
      {"track a\ntrack a\n", "track 'a' twice"},
      {"tempo 10\n", "tempo needs 20 to 400"},
      {"time 4-4\n", "time needs a bar"},
      {"tune 4\n", "unknown word 'tune'"},
      {"track a\na: t999 c1\n", "tempo needs 20 to 400"},
      {"track a\ntrack b\na: c1\nb: c2\n",
       "test.mml:2:1: track 'b' ends at bar 1 beat 3, the piece at bar 2 beat 1"},
      {"track a\na: c1 c8\n", "the piece ends at bar 2 beat 1 + 240 ticks, not on a bar line"},
      {"track a\na: r1\n", "the piece has no notes"},
      {"title x\n", "the piece has no tracks"},
  };
  for (const Case& c : cases) {
    const MmlResult result = compileMml(c.text, "test.mml");
    EXPECT_FALSE(result.ok) << c.text;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.text << " gave " << result.error;
  }
}

TEST(MidiFile, WritesFormatOneWithEveryTrackEndingAtTheSongsEnd) {
  Song song;
  song.endTick = 1920;
  song.tracks = {{"t", -1, {{0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}}}},
                 {"a", 0, {{0, {0x90, 60, 100}}, {200, {0x80, 60, 0}}}}};
  // Format 1, two tracks, division 0x01E0 = 480. Each track opens with its name as meta 0x03;
  // deltas use seven bits a byte, so 200 is 0x81 0x48 and 1720 is 0x8D 0x38. Every end-of-track
  // sits at endTick. Lengths: 5 + 7 + 5 = 17.
  const Bytes expected = {
      'M',  'T',  'h',  'd',  0,    0,    0,    6,    0,    1,    0,    2, 0x01, 0xE0,
      'M',  'T',  'r',  'k',  0,    0,    0,    17,   0x00, 0xFF, 0x03, 1, 't',  0x00,
      0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x8F, 0x00, 0xFF, 0x2F, 0x00,  // 1920 ticks on, the end
      'M',  'T',  'r',  'k',  0,    0,    0,    19,   0x00, 0xFF, 0x03, 1, 'a',  0x00,
      0x90, 60,   100,  0x81, 0x48, 0x80, 60,   0,  // 200 ticks
      0x8D, 0x38, 0xFF, 0x2F, 0x00,                 // the last 1720 ticks
  };
  EXPECT_EQ(midiFileBytes(song), expected);
}
