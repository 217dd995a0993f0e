#include "music/mml.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace {

constexpr std::uint32_t kWholeNote = 4 * kTicksPerQuarter;
constexpr int kDrumChannel = 9;
constexpr int kDefaultTempo = 120;

struct Drum {
  char letter;
  int note;
};

constexpr Drum kDrums[] = {
    {'K', 36}, {'S', 38}, {'X', 37}, {'H', 42}, {'P', 44}, {'O', 46}, {'C', 49},
    {'R', 51}, {'B', 53}, {'F', 41}, {'L', 45}, {'M', 47}, {'U', 50}, {'A', 39},
};

int drumNote(char letter) {
  for (const Drum& drum : kDrums) {
    if (drum.letter == letter) return drum.note;
  }
  return -1;
}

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

bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

struct SourceChar {
  char c;
  int line;
  int column;
};
using SourceText = std::vector<SourceChar>;

struct TrackSetup {
  std::string name;
  int line = 0;
  int channel = -1;
  int program = 1;
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
  SourceText body;
};

struct Note {
  std::uint32_t start;
  std::uint32_t length;
  int pitch;
  int velocity;
  int gate;
};

// Where a track stands while its body is read.
struct Voice {
  std::uint32_t tick = 0;
  int octave = 4;
  std::uint32_t length = kWholeNote / 4;
  int velocity = 100;
  int gate = 8;
  bool tiePending = false;
  bool lastWasRest = false;
  std::vector<std::size_t> lastGroup;  // indices into notes of the last note or chord
  std::vector<Note> notes;
  std::vector<MidiEvent> controls;
};

class Compiler {
 public:
  explicit Compiler(std::string sourceName) : sourceName_(std::move(sourceName)) {}

  bool read(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      const std::size_t comment = line.find(';');
      if (comment != std::string::npos) line.erase(comment);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!readLine(line, number)) return false;
    }
    return assignChannels();
  }

  bool compile(Song& song) {
    song.title = title_;
    song.barTicks = barTicks();
    song.tracks.push_back(conductorPlaceholder());
    std::vector<std::uint32_t> ends;
    bool anyNote = false;
    for (const TrackSetup& setup : tracks_) {
      Voice voice;
      body_ = &setup.body;
      channel_ = setup.channel;
      if (!run(voice, 0, setup.body.size(), 0)) return false;
      if (voice.tiePending) return fail(setup.line, 1, "track '" + setup.name + "' ends in a tie");
      anyNote = anyNote || !voice.notes.empty();
      song.tracks.push_back(trackOf(setup, voice));
      ends.push_back(voice.tick);
    }
    if (tracks_.empty()) return fail(1, 1, "the piece has no tracks");
    song.endTick = *std::max_element(ends.begin(), ends.end());
    if (!anyNote) return fail(1, 1, "the piece has no notes");
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
      if (ends[t] != song.endTick) {
        return fail(tracks_[t].line, 1,
                    "track '" + tracks_[t].name + "' ends at " + where(ends[t]) +
                        ", the piece at " + where(song.endTick));
      }
    }
    if (song.endTick % song.barTicks != 0) {
      return fail(tracks_[0].line, 1,
                  "the piece ends at " + where(song.endTick) + ", not on a bar line");
    }
    song.tracks[0] = conductor();
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(int line, int column, const std::string& message) {
    if (error_.empty()) {
      error_ =
          sourceName_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    }
    return false;
  }
  bool fail(const SourceChar& at, const std::string& message) {
    return fail(at.line, at.column, message);
  }

  std::uint32_t beatTicks() const { return kWholeNote / timeDenominator_; }
  std::uint32_t barTicks() const { return beatTicks() * timeNumerator_; }

  // "bar 3 beat 2" (both counted from 1), with any ticks past the beat.
  std::string where(std::uint32_t tick) const {
    std::string text = "bar " + std::to_string(tick / barTicks() + 1) + " beat " +
                       std::to_string(tick % barTicks() / beatTicks() + 1);
    if (tick % beatTicks() != 0) text += " + " + std::to_string(tick % beatTicks()) + " ticks";
    return text;
  }

  // ---- the file: header lines and body lines ----

  bool readLine(const std::string& line, int number) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return true;
    std::size_t wordEnd = start;
    while (wordEnd < line.size() && isNameChar(line[wordEnd])) ++wordEnd;
    const std::string word = line.substr(start, wordEnd - start);
    const int column = static_cast<int>(start) + 1;
    if (wordEnd < line.size() && line[wordEnd] == ':' && !word.empty()) {
      TrackSetup* track = findTrack(word);
      if (!track) return fail(number, column, "no track named '" + word + "'");
      SourceText text;
      if (!expand(sourceOf(line, wordEnd + 1, number), text)) return false;
      track->body.insert(track->body.end(), text.begin(), text.end());
      track->body.push_back({' ', number, static_cast<int>(line.size()) + 1});
      return true;
    }
    std::istringstream words(line.substr(wordEnd));
    if (word == "title") {
      std::getline(words >> std::ws, title_);
      return true;
    }
    if (word == "tempo") {
      int bpm = 0;
      if (!(words >> bpm) || bpm < 20 || bpm > 400) {
        return fail(number, column, "tempo needs 20 to 400 beats a minute");
      }
      tempos_.push_back({0, bpm});
      return true;
    }
    if (word == "time") {
      char slash = 0;
      if (!(words >> timeNumerator_ >> slash >> timeDenominator_) || slash != '/' ||
          timeNumerator_ < 1 || timeNumerator_ > 32 ||
          (timeDenominator_ != 1 && timeDenominator_ != 2 && timeDenominator_ != 4 &&
           timeDenominator_ != 8 && timeDenominator_ != 16)) {
        return fail(number, column, "time needs a bar such as 4/4 or 6/8");
      }
      return true;
    }
    if (word == "track") return readTrack(words, number, column);
    if (word == "define") return readDefine(line, wordEnd, number, column);
    return fail(number, column, "unknown word '" + word + "'");
  }

  static SourceText sourceOf(const std::string& line, std::size_t from, int number) {
    SourceText text;
    for (std::size_t i = from; i < line.size(); ++i) {
      text.push_back({line[i], number, static_cast<int>(i) + 1});
    }
    return text;
  }

  TrackSetup* findTrack(const std::string& name) {
    for (TrackSetup& track : tracks_) {
      if (track.name == name) return &track;
    }
    return nullptr;
  }

  bool readTrack(std::istringstream& words, int number, int column) {
    TrackSetup track;
    track.line = number;
    if (!(words >> track.name) || !std::all_of(track.name.begin(), track.name.end(), isNameChar)) {
      return fail(number, column, "track needs a name of letters, digits and '_'");
    }
    if (findTrack(track.name)) return fail(number, column, "track '" + track.name + "' twice");
    std::string key;
    while (words >> key) {
      int value = 0;
      if (!(words >> value)) return fail(number, column, "'" + key + "' needs a number");
      struct Setting {
        const char* key;
        int* field;
        int low, high;
      };
      const Setting settings[] = {
          {"channel", &track.channel, 1, 16}, {"program", &track.program, 1, 128},
          {"volume", &track.volume, 0, 127},  {"pan", &track.pan, 0, 127},
          {"reverb", &track.reverb, 0, 127},  {"chorus", &track.chorus, 0, 127},
      };
      const Setting* setting = nullptr;
      for (const Setting& s : settings) {
        if (key == s.key) setting = &s;
      }
      if (!setting) return fail(number, column, "unknown track setting '" + key + "'");
      if (value < setting->low || value > setting->high) {
        return fail(number, column,
                    key + " must be " + std::to_string(setting->low) + " to " +
                        std::to_string(setting->high));
      }
      *setting->field = value;
    }
    if (track.channel > 0) {
      --track.channel;
      for (const TrackSetup& other : tracks_) {
        if (other.channel == track.channel) {
          return fail(
              number, column,
              "channel " + std::to_string(track.channel + 1) + " is already '" + other.name + "'");
        }
      }
    }
    tracks_.push_back(track);
    return true;
  }

  // Tracks without a channel take the lowest free one that is not the drums'.
  bool assignChannels() {
    for (TrackSetup& track : tracks_) {
      if (track.channel >= 0) continue;
      for (int channel = 0; channel < 16 && track.channel < 0; ++channel) {
        const bool taken = std::any_of(tracks_.begin(), tracks_.end(),
                                       [&](const TrackSetup& t) { return t.channel == channel; });
        if (!taken && channel != kDrumChannel) track.channel = channel;
      }
      if (track.channel < 0) return fail(track.line, 1, "no free channel left");
    }
    return true;
  }

  bool readDefine(const std::string& line, std::size_t from, int number, int column) {
    std::size_t start = line.find_first_not_of(" \t", from);
    std::size_t end = start;
    while (end < line.size() && isNameChar(line[end])) ++end;
    if (start == std::string::npos || end == start) {
      return fail(number, column, "define needs a name");
    }
    SourceText text;
    if (!expand(sourceOf(line, end, number), text)) return false;
    macros_[line.substr(start, end - start)] = text;
    return true;
  }

  // Pastes "$name" phrases, which were expanded when they were defined.
  bool expand(const SourceText& in, SourceText& out) {
    for (std::size_t i = 0; i < in.size(); ++i) {
      if (in[i].c != '$') {
        out.push_back(in[i]);
        continue;
      }
      const SourceChar& use = in[i];
      std::string name;
      while (i + 1 < in.size() && isNameChar(in[i + 1].c)) name += in[++i].c;
      auto macro = macros_.find(name);
      if (macro == macros_.end()) return fail(use, "no phrase named '" + name + "'");
      out.push_back({' ', use.line, use.column});
      out.insert(out.end(), macro->second.begin(), macro->second.end());
      out.push_back({' ', use.line, use.column});
    }
    return true;
  }

  // ---- a track's body ----

  char at(std::size_t i, std::size_t end) const { return i < end ? (*body_)[i].c : '\0'; }

  bool readNumber(std::size_t& i, std::size_t end, int& value) const {
    if (!std::isdigit(static_cast<unsigned char>(at(i, end)))) return false;
    value = 0;
    while (std::isdigit(static_cast<unsigned char>(at(i, end))) && value < 100000) {
      value = value * 10 + (at(i, end) - '0');
      ++i;
    }
    return true;
  }

  bool needNumber(std::size_t& i, std::size_t end, int low, int high, const char* what,
                  int& value) {
    const SourceChar& command = (*body_)[i - 1];
    if (!readNumber(i, end, value) || value < low || value > high) {
      return fail(command, std::string(what) + " needs " + std::to_string(low) + " to " +
                               std::to_string(high));
    }
    return true;
  }

  // An optional length ("4", "8.", "16") and its dots; `fallback` when no number is written.
  bool readLength(std::size_t& i, std::size_t end, std::uint32_t fallback, std::uint32_t& ticks) {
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
    for (std::uint32_t added = base; at(i, end) == '.'; ++i) {
      if (added % 2 != 0) return fail(place, "too many dots for this length");
      added /= 2;
      ticks += added;
    }
    return true;
  }

  bool readPitch(std::size_t& i, std::size_t end, int octave, int& pitch) {
    const SourceChar& letter = (*body_)[i];
    pitch = semitoneOf(letter.c) + 12 * (octave + 1);
    for (++i; at(i, end) == '+' || at(i, end) == '#' || at(i, end) == '-'; ++i) {
      pitch += at(i, end) == '-' ? -1 : 1;
    }
    if (pitch < 0 || pitch > 127) return fail(letter, "note outside the MIDI range");
    return true;
  }

  bool sound(Voice& voice, std::vector<int> pitches, std::uint32_t length,
             const SourceChar& place) {
    std::sort(pitches.begin(), pitches.end());
    if (voice.tiePending) {
      std::vector<int> tied;
      for (std::size_t index : voice.lastGroup) tied.push_back(voice.notes[index].pitch);
      std::sort(tied.begin(), tied.end());
      if (tied != pitches) return fail(place, "a tie must join the same notes");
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
    int octave = voice.octave;
    std::vector<int> pitches;
    for (++i; i < end && at(i, end) != '}';) {
      const char c = at(i, end);
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (semitoneOf(c) >= 0) {
        int pitch = 0;
        if (!readPitch(i, end, octave, pitch)) return false;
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
    if (i >= end) return fail(open, "chord not closed with '}'");
    if (pitches.empty()) return fail(open, "empty chord");
    ++i;
    std::uint32_t length = 0;
    return readLength(i, end, voice.length, length) && sound(voice, pitches, length, open);
  }

  bool loop(Voice& voice, std::size_t& i, std::size_t end, int depth) {
    const SourceChar& open = (*body_)[i];
    std::size_t close = i + 1;
    std::size_t exit = 0;
    for (int nesting = 0; close < end; ++close) {
      const char c = at(close, end);
      if (c == '[') ++nesting;
      if (c == ']' && nesting-- == 0) break;
      if (c == ':' && nesting == 0) exit = close;
    }
    if (close >= end) return fail(open, "loop not closed with ']'");
    std::size_t after = close + 1;
    int passes = 2;
    if (readNumber(after, end, passes) && (passes < 1 || passes > 99)) {
      return fail(open, "a loop plays 1 to 99 times");
    }
    for (int pass = 1; pass <= passes; ++pass) {
      const std::size_t stop = pass == passes && exit != 0 ? exit : close;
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
      } else if (c == '^') {
        ++i;
        if (!voice.lastWasRest && voice.lastGroup.empty()) return fail(here, "nothing to lengthen");
        if (!readLength(i, end, voice.length, length)) return false;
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
        if (!std::isdigit(static_cast<unsigned char>(at(i, end)))) {
          return fail(here, "l needs a length");
        }
        if (!readLength(i, end, voice.length, voice.length)) return false;
      } else if (c == 't') {
        ++i;
        if (!needNumber(i, end, 20, 400, "tempo", value)) return false;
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
        if (voice.tick % barTicks() != 0) {
          return fail(here, "bar line at " + where(voice.tick));
        }
      } else {
        return fail(here, std::string("unexpected '") + c + "'");
      }
    }
    return true;
  }

  // @33 program, @v100 volume, @p64 pan.
  bool setting(Voice& voice, std::size_t& i, std::size_t end) {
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

  // ---- events ----

  MidiTrack trackOf(const TrackSetup& setup, Voice& voice) {
    const auto status = [&](int kind) { return static_cast<std::uint8_t>(kind | setup.channel); };
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    // Every track sets its sound at tick 0, so each pass of the loop starts alike.
    std::vector<MidiEvent> setupEvents = {
        {0, {status(0xC0), byte(setup.program - 1)}}, {0, {status(0xB0), 7, byte(setup.volume)}},
        {0, {status(0xB0), 10, byte(setup.pan)}},     {0, {status(0xB0), 91, byte(setup.reverb)}},
        {0, {status(0xB0), 93, byte(setup.chorus)}},
    };
    // Offs first, then settings, then ons, so a repeated note sounds again.
    struct Ordered {
      MidiEvent event;
      int rank;
    };
    std::vector<Ordered> ordered;
    for (MidiEvent& event : setupEvents) ordered.push_back({event, 1});
    for (MidiEvent& event : voice.controls) ordered.push_back({event, 1});
    for (const Note& note : voice.notes) {
      const std::uint32_t sounding = std::max<std::uint32_t>(1, note.length * note.gate / 8);
      ordered.push_back({{note.start, {status(0x90), byte(note.pitch), byte(note.velocity)}}, 2});
      ordered.push_back({{note.start + sounding, {status(0x80), byte(note.pitch), 0}}, 0});
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) {
      return a.event.tick != b.event.tick ? a.event.tick < b.event.tick : a.rank < b.rank;
    });
    MidiTrack track{setup.name, setup.channel, {}};
    for (Ordered& item : ordered) track.events.push_back(std::move(item.event));
    return track;
  }

  MidiTrack conductorPlaceholder() const { return MidiTrack{title_, -1, {}}; }

  MidiTrack conductor() {
    MidiTrack track = conductorPlaceholder();
    std::uint8_t denominatorPower = 0;
    while ((1 << denominatorPower) < timeDenominator_) ++denominatorPower;
    track.events.push_back(
        {0,
         {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(timeNumerator_), denominatorPower, 24, 8}});
    std::stable_sort(tempos_.begin(), tempos_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (tempos_.empty() || tempos_.front().first != 0)
      tempos_.insert(tempos_.begin(), {0, kDefaultTempo});
    for (std::size_t i = 0; i < tempos_.size(); ++i) {
      // Of several changes at one tick the last written wins.
      if (i + 1 < tempos_.size() && tempos_[i + 1].first == tempos_[i].first) continue;
      const std::uint32_t micros = 60000000u / tempos_[i].second;
      track.events.push_back(
          {tempos_[i].first,
           {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(micros >> 16),
            static_cast<std::uint8_t>(micros >> 8), static_cast<std::uint8_t>(micros)}});
    }
    return track;
  }

  std::string sourceName_;
  std::string error_;
  std::string title_;
  int timeNumerator_ = 4;
  int timeDenominator_ = 4;
  std::vector<TrackSetup> tracks_;
  std::map<std::string, SourceText> macros_;
  std::vector<std::pair<std::uint32_t, int>> tempos_;  // (tick, beats a minute)
  const SourceText* body_ = nullptr;
  int channel_ = 0;
};

}  // namespace

MmlResult compileMml(const std::string& text, const std::string& sourceName) {
  MmlResult result;
  Compiler compiler(sourceName);
  result.ok = compiler.read(text) && compiler.compile(result.song);
  result.error = compiler.error();
  return result;
}
