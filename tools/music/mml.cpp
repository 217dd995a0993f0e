/*
 * Compiles the notation into a Song in two passes. Compiler::read strips ';' comments and CRs and
 * treats each line either as a header word or as 'name:' body text appended to a declared track,
 * expanding '$' phrases while keeping every character's line and column; it then gives
 * channel-less tracks a channel. compile runs readTrackBody on each track with a shared tempo
 * list, turns notes and controls into sorted MIDI events, requires all tracks to end together on a
 * bar line and puts a conductor track first. Only the first error is kept.
 */
#include "music/mml.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "music/mml_body.h"

namespace {

// Used by conductor when no tempo change falls on tick 0.
constexpr int kDefaultTempo = 120;
// Zero-based, so this is the header's 'channel 10'; assignChannels never hands it out.
constexpr int kDrumChannel = 9;

bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// One 'track' line: channel stays -1 until written (stored zero-based) or assigned, and body
// gathers the track's characters from all its 'name:' lines in file order.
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

class Compiler {
 public:
  explicit Compiler(std::string sourceName) : sourceName_(std::move(sourceName)) {}

  bool read(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    // A ';' anywhere, even in a title, cuts the rest of the line.
    for (int number = 1; std::getline(lines, line); ++number) {
      const std::size_t comment = line.find(';');
      if (comment != std::string::npos) line.erase(comment);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!readLine(line, number)) return false;
    }
    // Runs after every line is read, so explicit channels on later tracks are claimed before free
    // ones are handed out.
    return assignChannels();
  }

  bool compile(Song& song) {
    if (tracks_.empty()) return fail(1, 1, "the piece has no tracks");
    song.title = title_;
    song.barTicks = meter_.barTicks();
    std::vector<std::uint32_t> ends;
    bool anyNote = false;
    for (const TrackSetup& setup : tracks_) {
      TrackBody body;
      // Body 't' commands append to the same tempos_ as the header's tempo lines.
      if (!readTrackBody(setup.body, setup.channel, meter_, sourceName_, tempos_, body, error_)) {
        return false;
      }
      anyNote = anyNote || !body.notes.empty();
      song.tracks.push_back(trackOf(setup, body));
      ends.push_back(body.endTick);
    }
    if (!anyNote) return fail(1, 1, "the piece has no notes");
    // Every track must reach the same tick; a short one is reported at its own track line with
    // both positions.
    song.endTick = *std::max_element(ends.begin(), ends.end());
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
      if (ends[t] != song.endTick) {
        return fail(tracks_[t].line, 1,
                    "track '" + tracks_[t].name + "' ends at " + meter_.where(ends[t]) +
                        ", the piece at " + meter_.where(song.endTick));
      }
    }
    if (song.endTick % song.barTicks != 0) {
      return fail(tracks_[0].line, 1,
                  "the piece ends at " + meter_.where(song.endTick) + ", not on a bar line");
    }
    // Inserted after the checks, so the conductor is the file's first track.
    song.tracks.insert(song.tracks.begin(), conductor());
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool fail(int line, int column, const std::string& message) {
    if (error_.empty()) error_ = placed(sourceName_, line, column, message);
    return false;
  }
  bool fail(const SourceChar& at, const std::string& message) {
    return fail(at.line, at.column, message);
  }

  // ---- the file: header lines and body lines ----

  bool readLine(const std::string& line, int number) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return true;
    std::size_t wordEnd = start;
    while (wordEnd < line.size() && isNameChar(line[wordEnd])) ++wordEnd;
    const std::string word = line.substr(start, wordEnd - start);
    const int column = static_cast<int>(start) + 1;
    // A name followed at once by ':' is a body line, and its track must be declared by an earlier
    // line.
    if (wordEnd < line.size() && line[wordEnd] == ':' && !word.empty()) {
      TrackSetup* track = findTrack(word);
      if (!track) return fail(number, column, "no track named '" + word + "'");
      SourceText text;
      if (!expand(sourceOf(line, wordEnd + 1, number), text)) return false;
      track->body.insert(track->body.end(), text.begin(), text.end());
      // This space, placed past the line's end, keeps a note at the end of one line from taking a
      // length that starts the next: 'c' then '8' would otherwise read as 'c8'.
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
      // Header tempos sit at tick 0; of several, conductor keeps the last.
      tempos_.push_back({0, bpm});
      return true;
    }
    if (word == "time") {
      char slash = 0;
      // Beat values are powers of two up to 16, which conductor writes as an exponent.
      if (!(words >> meter_.beats >> slash >> meter_.beatValue) || slash != '/' ||
          meter_.beats < 1 || meter_.beats > 32 ||
          (meter_.beatValue != 1 && meter_.beatValue != 2 && meter_.beatValue != 4 &&
           meter_.beatValue != 8 && meter_.beatValue != 16)) {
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

  // Settings are key-number pairs in any order; a repeated key keeps its last value.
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
    // Written 1 to 16, stored 0 to 15; earlier tracks hold either an explicit channel or -1, so a
    // clash shows up at the second of two equal channels.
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
    // Served in declaration order: with 'a' on channel 1 and 'b', 'c' unset, b gets zero-based 1
    // and c gets 2. At most fifteen channels can be handed out this way.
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

  // Expanded when defined, so a phrase can use only phrases defined above it, and redefining a
  // name affects later uses only.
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
    // Digits belong to the name, so '$riff4' looks up riff4. Pasted text keeps its define line's
    // positions for errors, and the spaces around it, placed at the '$', stop it merging with a
    // neighbouring note or length.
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

  // ---- events ----

  MidiTrack trackOf(const TrackSetup& setup, const TrackBody& body) const {
    // Status byte: message kind in the high nibble, zero-based channel in the low.
    const auto status = [&](int kind) { return static_cast<std::uint8_t>(kind | setup.channel); };
    // Controllers 7, 10, 91 and 93 are volume, pan, reverb send and chorus send; the program goes
    // out zero-based.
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
    // stable_sort keeps insertion order within a tick and rank. For two c's in a row at gate 8,
    // the first off and the second on share a tick, and the off goes first.
    std::vector<Ordered> ordered;
    for (const MidiEvent& event : setupEvents) ordered.push_back({event, 1});
    for (const MidiEvent& event : body.controls) ordered.push_back({event, 1});
    for (const Note& note : body.notes) {
      // Length times gate eighths, at least one tick so the off never shares the on's tick: 96
      // ticks at q6 sound for 72.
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

  MidiTrack conductor() {
    MidiTrack track{title_, -1, {}};
    // Smallest power of two not below the beat value (8 gives 3), the time signature event's
    // denominator; 24 and 8 are its clocks per click and 32nds per quarter.
    std::uint8_t denominatorPower = 0;
    while ((1 << denominatorPower) < meter_.beatValue) ++denominatorPower;
    track.events.push_back(
        {0, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(meter_.beats), denominatorPower, 24, 8}});
    // Stable, so changes at one tick keep their written order: header lines first, then body 't'
    // commands in track order.
    std::stable_sort(tempos_.begin(), tempos_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Tick 0 must carry a tempo, so 120 is added when nothing starts there.
    if (tempos_.empty() || tempos_.front().first != 0) {
      tempos_.insert(tempos_.begin(), {0, kDefaultTempo});
    }
    for (std::size_t i = 0; i < tempos_.size(); ++i) {
      // Of several changes at one tick the last written wins.
      if (i + 1 < tempos_.size() && tempos_[i + 1].first == tempos_[i].first) continue;
      // Microseconds per quarter note in three big-endian bytes: 120 gives 500000, written 07 A1
      // 20.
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
  Meter meter_;
  std::vector<TrackSetup> tracks_;
  std::map<std::string, SourceText> macros_;
  std::vector<TempoChange> tempos_;
};

}  // namespace

MmlResult compileMml(const std::string& text, const std::string& sourceName) {
  MmlResult result;
  Compiler compiler(sourceName);
  // compile runs only if read succeeded; error stays empty when ok.
  result.ok = compiler.read(text) && compiler.compile(result.song);
  result.error = compiler.error();
  return result;
}
