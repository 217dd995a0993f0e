#pragma once
#include <string>

#include "game/records.h"

class Game;

// Follows a run scene by scene and keeps the player's records: scenes reached, best score,
// fastest whole run and endings seen, assisted runs apart, practice not at all.
class RunRecords {
 public:
  // Reads the records file (empty name: records are followed but never written).
  explicit RunRecords(std::string file);
  // After every frame of the game.
  void afterFrame(const Game& game, int frame);

  const Records& records() const { return records_; }
  // The run that reached the ending set a record.
  bool newRecordShown() const { return newRecord_; }

 private:
  void save();

  std::string file_;
  Records records_;
  int scene_ = -1;
  int runStartFrame_ = -1;  // frame the run left the title; -1 when no whole run is on
  bool runAssisted_ = false;
  bool newRecord_ = false;
  bool warned_ = false;
};
