/*
 * Reads one track's body text into timed notes and control events. readTrackBody builds a
 * BodyReader whose run walks a span of characters and dispatches each command, moving a Voice that
 * holds the tick, octave, default length, velocity, gate and tie state; loops call run again on
 * their own span, so every pass shares that Voice. Notes, drums and chords go through sound, which
 * appends Note records or, after '&', lengthens the previous ones. Tempo commands go into the
 * caller's shared list, and only the first error is kept, with its line and column.
 */
#include "music/mml_body.h"

#include <algorithm>
#include <cctype>

namespace {

struct Drum {
  char letter;
  int note;
};

// General MIDI percussion keys for the header's drum letters; all are capitals, so none clashes
// with a note letter or a command.
constexpr Drum kDrums[] = {
    {'K', 36}, {'S', 38}, {'X', 37}, {'H', 42}, {'P', 44}, {'O', 46}, {'C', 49},
    {'R', 51}, {'B', 53}, {'F', 41}, {'L', 45}, {'M', 47}, {'U', 50}, {'A', 39},
};

// -1 for any other character; callers use it as the drum test.
int drumNote(char letter) {
  for (const Drum& drum : kDrums) {
    if (drum.letter == letter) return drum.note;
  }
  return -1;
}

// Semitones above C; -1 marks a character that is not a note letter.
int semitoneOf(char letter) {
  switch (letter) {
    case 'c':
      return 0;
    case 'd':
      return 2;
    case 'e':
      return 4;
    case 'f':
      return 5;
    case 'g':
      return 7;
    case 'a':
      return 9;
    case 'b':
      return 11;
    default:
      return -1;
  }
}

// Where the track stands while its body is read.
struct Voice {
  std::uint32_t tick = 0;
  int octave = 4;
  // A quarter note until an 'l' command changes it.
  std::uint32_t length = kWholeNote / 4;
  int velocity = 100;
  // Eighths of each note that sound; 8 holds it for its full length.
  int gate = 8;
  bool tiePending = false;
  const SourceChar* tie = nullptr;
  bool lastWasRest = false;
  std::vector<std::size_t> lastGroup;  // indices into notes of the last note or chord
  std::vector<Note> notes;
  std::vector<MidiEvent> controls;
};

// Holds references to the meter, source name and tempo list, so it must not outlive them;
// readTrackBody keeps it local.
class BodyReader {
 public:
  BodyReader(const SourceText& body, int channel, const Meter& meter, const std::string& sourceName,
             std::vector<TempoChange>& tempos)
      : body_(&body), channel_(channel), meter_(meter), sourceName_(sourceName), tempos_(tempos) {}

  bool read(TrackBody& out) {
    Voice voice;
    if (!run(voice, 0, body_->size(), 0)) return false;
    if (voice.tiePending) return fail(*voice.tie, "a tie at the end of the track");
    out.endTick = voice.tick;
    out.notes = std::move(voice.notes);
    out.controls = std::move(voice.controls);
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(const SourceChar& at, const std::string& message) {
    if (error_.empty()) error_ = placed(sourceName_, at.line, at.column, message);
    return false;
  }

  // Returns '\0' past the span's end, so lookahead stops at a loop's ']' or ':' without bounds
  // checks.
  char at(std::size_t i, std::size_t end) const { return i < end ? (*body_)[i].c : '\0'; }

  bool readNumber(std::size_t& i, std::size_t end, int& value) const {
    if (!std::isdigit(static_cast<unsigned char>(at(i, end)))) return false;
    value = 0;
    // Stops reading digits once the value reaches 100000 so it cannot overflow: 'o1234567' reads
    // 123456 and then fails the range check.
    while (std::isdigit(static_cast<unsigned char>(at(i, end))) && value < 100000) {
      value = value * 10 + (at(i, end) - '0');
      ++i;
    }
    return true;
  }

  bool needNumber(std::size_t& i, std::size_t end, int low, int high, const char* what,
                  int& value) {
    // Callers step past the command letter first, so errors point at that letter.
    const SourceChar& command = (*body_)[i - 1];
    if (!readNumber(i, end, value) || value < low || value > high) {
      return fail(command, std::string(what) + " needs " + std::to_string(low) + " to " +
                               std::to_string(high));
    }
    return true;
  }

  // An optional length ("4", "8.", "16") and its dots; `fallback` when no number is written.
  bool readLength(std::size_t& i, std::size_t end, std::uint32_t fallback, std::uint32_t& ticks) {
    // Errors point at the character just before the length; a divisor of 0 is rejected before the
    // modulo.
    const SourceChar& place = (*body_)[std::min(i, end) - 1];
    int divisor = 0;
    std::uint32_t base = fallback;
    if (readNumber(i, end, divisor)) {
      if (divisor < 1 || kWholeNote % divisor != 0) {
        return fail(place, "no note is 1/" + std::to_string(divisor) + " long");
      }
      base = kWholeNote / divisor;
    }
    ticks = base;
    // Each dot adds half of the previous addition and must stay whole: a base of 12 ticks gives 18
    // with one dot and 21 with two, and a third dot fails at 3.
    for (std::uint32_t added = base; at(i, end) == '.'; ++i) {
      if (added % 2 != 0) return fail(place, "too many dots for this length");
      added /= 2;
      ticks += added;
    }
    return true;
  }

  bool readPitch(std::size_t& i, std::size_t end, int octave, int& pitch) {
    const SourceChar& letter = (*body_)[i];
    // o4 c is 60; accidentals stack and the range is checked after them, so o9 g is 127 but o9 g+
    // fails.
    pitch = semitoneOf(letter.c) + 12 * (octave + 1);
    for (++i; at(i, end) == '+' || at(i, end) == '#' || at(i, end) == '-'; ++i) {
      pitch += at(i, end) == '-' ? -1 : 1;
    }
    if (pitch < 0 || pitch > 127) return fail(letter, "note outside the MIDI range");
    return true;
  }

  bool sound(Voice& voice, std::vector<int> pitches, std::uint32_t length,
             const SourceChar& place) {
    // Sorted so a chord compares equal to its tie partner whatever order its notes were written
    // in.
    std::sort(pitches.begin(), pitches.end());
    if (voice.tiePending) {
      std::vector<int> tied;
      for (std::size_t index : voice.lastGroup) tied.push_back(voice.notes[index].pitch);
      std::sort(tied.begin(), tied.end());
      if (tied != pitches) return fail(place, "a tie must join the same notes");
      // A tie lengthens the earlier notes, keeping their start, velocity and gate, and adds no new
      // ones.
      for (std::size_t index : voice.lastGroup) voice.notes[index].length += length;
      voice.tiePending = false;
    } else {
      voice.lastGroup.clear();
      for (int pitch : pitches) {
        voice.lastGroup.push_back(voice.notes.size());
        voice.notes.push_back({voice.tick, length, pitch, voice.velocity, voice.gate});
      }
    }
    voice.lastWasRest = false;
    voice.tick += length;
    return true;
  }

  bool chord(Voice& voice, std::size_t& i, std::size_t end) {
    const SourceChar& open = (*body_)[i];
    // Octave changes inside the braces stay local; the voice's octave is unchanged after the
    // chord.
    int octave = voice.octave;
    std::vector<int> pitches;
    for (++i; i < end && at(i, end) != '}';) {
      const char c = at(i, end);
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (semitoneOf(c) >= 0) {
        int pitch = 0;
        if (!readPitch(i, end, octave, pitch)) return false;
        // A chord's length belongs after '}'; drum letters may mix with notes inside.
        if (std::isdigit(static_cast<unsigned char>(at(i, end)))) {
          return fail((*body_)[i], "write the chord's length after '}'");
        }
        pitches.push_back(pitch);
      } else if (drumNote(c) >= 0) {
        pitches.push_back(drumNote(c));
        ++i;
      } else if (c == '<' || c == '>') {
        octave += c == '>' ? 1 : -1;
        ++i;
      } else if (c == 'o') {
        ++i;
        if (!needNumber(i, end, 0, 9, "octave", octave)) return false;
      } else {
        return fail((*body_)[i], std::string("'") + c + "' in a chord");
      }
    }
    // Reached when no '}' lies before the span's end, which inside a loop is its ']' or ':'.
    if (i >= end) return fail(open, "chord not closed with '}'");
    if (pitches.empty()) return fail(open, "empty chord");
    ++i;
    std::uint32_t length = 0;
    return readLength(i, end, voice.length, length) && sound(voice, pitches, length, open);
  }

  bool loop(Voice& voice, std::size_t& i, std::size_t end, int depth) {
    const SourceChar& open = (*body_)[i];
    std::size_t close = i + 1;
    std::size_t leave = 0;
    // Finds the matching ']' by counting nested '['; a ':' at the top nesting level marks where
    // the last pass leaves, the last such ':' if there are several.
    for (int nesting = 0; close < end; ++close) {
      const char c = at(close, end);
      if (c == '[') ++nesting;
      if (c == ']' && nesting-- == 0) break;
      if (c == ':' && nesting == 0) leave = close;
    }
    if (close >= end) return fail(open, "loop not closed with ']'");
    std::size_t after = close + 1;
    int passes = 2;
    if (readNumber(after, end, passes) && (passes < 1 || passes > 99)) {
      return fail(open, "a loop plays 1 to 99 times");
    }
    // Each pass rereads the span into the same Voice, moving on in time: '[c d : e]3' gives c d e
    // c d e c d, and a 't' inside adds a tempo change per pass.
    for (int pass = 1; pass <= passes; ++pass) {
      const std::size_t stop = pass == passes && leave != 0 ? leave : close;
      if (!run(voice, i + 1, stop, depth + 1)) return false;
    }
    i = after;
    return true;
  }

  void control(Voice& voice, std::vector<std::uint8_t> bytes) {
    voice.controls.push_back({voice.tick, std::move(bytes)});
  }

  bool run(Voice& voice, std::size_t i, std::size_t end, int depth) {
    while (i < end) {
      const SourceChar& here = (*body_)[i];
      const char c = here.c;
      int value = 0;
      std::uint32_t length = 0;
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (semitoneOf(c) >= 0) {
        int pitch = 0;
        if (!readPitch(i, end, voice.octave, pitch) || !readLength(i, end, voice.length, length) ||
            !sound(voice, {pitch}, length, here)) {
          return false;
        }
      } else if (drumNote(c) >= 0) {
        ++i;
        if (!readLength(i, end, voice.length, length) ||
            !sound(voice, {drumNote(c)}, length, here)) {
          return false;
        }
      } else if (c == 'r') {
        ++i;
        if (voice.tiePending) return fail(here, "a tie cannot end in a rest");
        if (!readLength(i, end, voice.length, length)) return false;
        voice.tick += length;
        voice.lastWasRest = true;
        voice.lastGroup.clear();
      } else if (c == '{') {
        if (!chord(voice, i, end)) return false;
      } else if (c == '&') {
        ++i;
        if (voice.lastGroup.empty()) return fail(here, "nothing to tie");
        voice.tiePending = true;
        voice.tie = &here;
      } else if (c == '^') {
        ++i;
        if (!voice.lastWasRest && voice.lastGroup.empty()) return fail(here, "nothing to lengthen");
        if (!readLength(i, end, voice.length, length)) return false;
        // After a rest lastGroup is empty, so only the tick moves.
        for (std::size_t index : voice.lastGroup) voice.notes[index].length += length;
        voice.tick += length;
      } else if (c == 'o') {
        ++i;
        if (!needNumber(i, end, 0, 9, "octave", voice.octave)) return false;
      } else if (c == '<' || c == '>') {
        voice.octave += c == '>' ? 1 : -1;
        ++i;
      } else if (c == 'l') {
        ++i;
        // A digit is required, so 'l' alone or 'l.' fails; dots after the number are allowed.
        if (!std::isdigit(static_cast<unsigned char>(at(i, end)))) {
          return fail(here, "l needs a length");
        }
        if (!readLength(i, end, voice.length, voice.length)) return false;
      } else if (c == 't') {
        ++i;
        if (!needNumber(i, end, 20, 400, "tempo", value)) return false;
        // Goes to the shared tempo list, which the conductor track plays, not this one.
        tempos_.push_back({voice.tick, value});
      } else if (c == 'v') {
        ++i;
        if (!needNumber(i, end, 1, 127, "velocity", voice.velocity)) return false;
      } else if (c == 'q') {
        ++i;
        if (!needNumber(i, end, 1, 8, "gate", voice.gate)) return false;
      } else if (c == '@') {
        if (!setting(voice, ++i, end)) return false;
      } else if (c == '[') {
        if (!loop(voice, i, end, depth)) return false;
      } else if (c == ':' && depth > 0) {
        ++i;
      } else if (c == '|') {
        ++i;
        // Checked against the tick reached, so bar lines after a loop count every pass.
        if (voice.tick % meter_.barTicks() != 0) {
          return fail(here, "bar line at " + meter_.where(voice.tick));
        }
      } else {
        return fail(here, std::string("unexpected '") + c + "'");
      }
    }
    return true;
  }

  // @33 program, @v100 volume, @p64 pan.
  bool setting(Voice& voice, std::size_t& i, std::size_t end) {
    // i points past the '@'; anything other than 'v' or 'p' must be a program number, 1 to 128 as
    // written and sent zero-based.
    int value = 0;
    const std::uint8_t channelBits = static_cast<std::uint8_t>(channel_);
    if (at(i, end) == 'v' || at(i, end) == 'p') {
      const std::uint8_t controller = at(i, end) == 'v' ? 7 : 10;
      ++i;
      if (!needNumber(i, end, 0, 127, controller == 7 ? "@v" : "@p", value)) return false;
      control(voice, {static_cast<std::uint8_t>(0xB0 | channelBits), controller,
                      static_cast<std::uint8_t>(value)});
      return true;
    }
    if (!needNumber(i, end, 1, 128, "program", value)) return false;
    control(voice,
            {static_cast<std::uint8_t>(0xC0 | channelBits), static_cast<std::uint8_t>(value - 1)});
    return true;
  }

  const SourceText* body_;
  int channel_;
  const Meter& meter_;
  const std::string& sourceName_;
  std::vector<TempoChange>& tempos_;
  std::string error_;
};

}  // namespace

std::string placed(const std::string& sourceName, int line, int column,
                   const std::string& message) {
  return sourceName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

// Bar and beat count from 1, plus leftover ticks: with beatTicks 10 and barTicks 40, tick 95 reads
// 'bar 3 beat 2 + 5 ticks'.
std::string Meter::where(std::uint32_t tick) const {
  std::string text = "bar " + std::to_string(tick / barTicks() + 1) + " beat " +
                     std::to_string(tick % barTicks() / beatTicks() + 1);
  if (tick % beatTicks() != 0) text += " + " + std::to_string(tick % beatTicks()) + " ticks";
  return text;
}

bool readTrackBody(const SourceText& body, int channel, const Meter& meter,
                   const std::string& sourceName, std::vector<TempoChange>& tempos, TrackBody& out,
                   std::string& error) {
  BodyReader reader(body, channel, meter, sourceName, tempos);
  if (reader.read(out)) return true;
  error = reader.error();
  return false;
}
