#pragma once
#include <cstdint>
#include <string>

#include "game/scenes.h"

// What one kind of run has achieved so far.
struct RecordSet {
  int bestScore = 0;
  int fastestRunFrames = 0;         // a whole run from the title to the ending; 0: none yet
  std::uint32_t scenesReached = 1;  // bit n: scene n entered at least once; the title always
  int endingsSeen = 0;

  bool operator==(const RecordSet&) const = default;
};

// Unassisted runs and runs with an assist are kept apart; practice keeps nothing.
struct Records {
  RecordSet plain;
  RecordSet assisted;

  bool operator==(const Records&) const = default;
  bool reached(int scene) const {
    return ((plain.scenesReached | assisted.scenesReached) >> scene) & 1;
  }
};

// What a finished run set; each flag is a new best.
struct NewRecords {
  bool score = false;
  bool time = false;
  bool any() const { return score || time; }
};

// Reads the records text; false when it is not a whole records file.
bool parseRecords(const std::string& text, Records& records);
std::string formatRecords(const Records& records);
// Frames at 60 a second as minutes:seconds, "12:05".
std::string formatRunTime(int frames);

// The records file of the player's data folder; empty when there is no such folder.
std::string recordsFile();
// Reads the records; a missing file is a fresh start. A damaged one is renamed with ".bad"
// beside itself, reported on stderr, and a fresh start follows: it is never lost.
Records loadRecords(const std::string& file);
bool saveRecords(const std::string& file, const Records& records, std::string& reason);

// Notes a scene entered.
void noteSceneReached(RecordSet& set, int scene);
// Notes a run that ended with this score (and, when it reached the ending from the title,
// its length in frames, else 0).
NewRecords noteRunEnded(RecordSet& set, int score, bool endingSeen, int wholeRunFrames);
