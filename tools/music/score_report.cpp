/*
 * Builds a text report of a compiled song that gives, for each slice of a bar, a guessed chord
 * name and the pitch classes each pitched track sounds. Each track's events become timed notes by
 * pairing note-ons with later note-offs. Each note then adds its overlap with the slice to a
 * weight per pitch class, and those weights are scored against a fixed list of chord shapes.
 */
#include "music/score_report.h"

#include <array>
#include <cstdio>
#include <map>

namespace {

// This is General MIDI's percussion channel; its notes have no pitch to name a chord by.
constexpr int kDrumChannel = 9;
const char* const kPitchNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

struct Sounding {
  std::uint32_t start;
  std::uint32_t end;
  int pitch;
};

struct ChordShape {
  const char* suffix;
  std::vector<int> intervals;
};

const ChordShape kShapes[] = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus4", {0, 5, 7}},  {"sus2", {0, 2, 7}},
    {"aug", {0, 4, 8}},      {"5", {0, 7}},
};

std::vector<Sounding> notesOf(const MidiTrack& track) {
  std::vector<Sounding> notes;
  std::map<int, std::vector<std::uint32_t>> open;
  for (const MidiEvent& event : track.events) {
    const int kind = event.bytes[0] & 0xF0;
    // A note-on with velocity 0 counts as a note-off, and repeated note-ons of one pitch are
    // closed first in, first out.
    if (kind == 0x90 && event.bytes[2] > 0) {
      open[event.bytes[1]].push_back(event.tick);
    } else if ((kind == 0x80 || kind == 0x90) && !open[event.bytes[1]].empty()) {
      notes.push_back({open[event.bytes[1]].front(), event.tick, event.bytes[1]});
      open[event.bytes[1]].erase(open[event.bytes[1]].begin());
    }
  }
  return notes;
}

// The chord whose tones carry the most sounding time; the lowest note breaks ties.
std::string chordName(const std::array<double, 12>& weight, int lowest) {
  // Because the best score starts at 0, a slice where no shape scores above zero, such as silence,
  // is named "-".
  double best = 0;
  std::string name = "-";
  for (int root = 0; root < 12; ++root) {
    for (const ChordShape& shape : kShapes) {
      // Each chord tone adds its weight, or loses 0.5 when it is silent, and pitch classes outside
      // the shape subtract theirs. A small cost per tone keeps a triad ahead of its seventh: for
      // C, E and G each weighted 1 with C lowest, C scores 3 + 0.25 - 0.15 = 3.1 and C7 scores 3 -
      // 0.5 + 0.25 - 0.2 = 2.55.
      double score = 0;
      std::array<bool, 12> inside{};
      for (int interval : shape.intervals) {
        const int pc = (root + interval) % 12;
        inside[pc] = true;
        score += weight[pc] > 0 ? weight[pc] : -0.5;
      }
      for (int pc = 0; pc < 12; ++pc) {
        if (!inside[pc]) score -= weight[pc];
      }
      if (root == lowest) score += 0.25;
      score -= 0.05 * shape.intervals.size();
      // The comparison is strict, so on an exact tie the earlier root and shape keep the name.
      if (score > best) {
        best = score;
        name = std::string(kPitchNames[root]) + shape.suffix;
      }
    }
  }
  return name;
}

}  // namespace

std::string describeBars(const Song& song) {
  std::vector<std::pair<std::string, std::vector<Sounding>>> parts;
  for (const MidiTrack& track : song.tracks) {
    if (track.channel >= 0 && track.channel != kDrumChannel) {
      parts.push_back({track.name, notesOf(track)});
    }
  }
  // A 1920-tick bar (four quarters) splits into halves of 960, while a bar of 1440 or of 960 ticks
  // is reported whole.
  const std::uint32_t step =
      song.barTicks % (2 * kTicksPerQuarter) == 0 && song.barTicks > 2 * kTicksPerQuarter
          ? song.barTicks / 2
          : song.barTicks;
  std::string out;
  char line[64];
  for (std::uint32_t from = 0; from < song.endTick; from += step) {
    const std::uint32_t to = from + step;
    std::array<double, 12> weight{};
    int lowest = -1;
    int lowestPitch = 128;
    std::string detail;
    for (const auto& [name, notes] : parts) {
      std::string names;
      std::array<bool, 12> listed{};
      for (const Sounding& note : notes) {
        if (note.end <= from || note.start >= to) continue;
        const std::uint32_t overlap = std::min(note.end, to) - std::max(note.start, from);
        // The weight is the fraction of the slice the note sounds, so notes of several tracks on
        // one pitch class add up.
        weight[note.pitch % 12] += static_cast<double>(overlap) / step;
        if (note.pitch < lowestPitch) {
          lowestPitch = note.pitch;
          lowest = note.pitch % 12;
        }
        if (!listed[note.pitch % 12]) {
          listed[note.pitch % 12] = true;
          names += std::string(" ") + kPitchNames[note.pitch % 12];
        }
      }
      if (!names.empty()) detail += "  " + name + ":" + names;
    }
    std::snprintf(line, sizeof line, "bar %3u.%u  %-6s |", from / song.barTicks + 1,
                  from % song.barTicks / step + 1, chordName(weight, lowest).c_str());
    out += line + detail + "\n";
  }
  return out;
}
