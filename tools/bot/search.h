#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class LogicGame;

// The search's knobs.
struct SearchOptions {
  int beamWidth = 64;
  int actionFrames = 8;  // frames each choice of keys is held
  long long frameBudget = 40'000'000;
  // Branches whose player has fewer hit points are cut; 1 keeps every living one.
  int minHp = 2;
};

struct LegResult {
  bool found = false;
  std::vector<std::uint8_t> keys;  // one entry a frame, from the leg's start to its next scene
  int hpLeft = 0;
  long long framesSearched = 0;
  double seconds = 0;     // of the wall clock
  double cpuSeconds = 0;  // of every search thread together
  std::string why;        // what went wrong when nothing was found
};

// The scene that follows `scene` when its key enemy is gone; -1 for the game over.
int sceneAfter(int scene);
const char* legName(int scene);

// Plays keys from the game's present state; found when they beat the leg alive. The keys
// are cut at the frame the next scene begins.
LegResult playKeys(LogicGame& game, const std::vector<std::uint8_t>& keys);

// A beam search from the game's present state for keys that beat the scene it is in: strike
// the sign, reach and break the gate, bring the boss down, or leave the ending. Progress goes
// to `progress` every few seconds.
// `helpers` are other games in the same state as `game`, each searched on a thread of its
// own; the answer is the same with or without them. Afterwards only `game` is in the next
// scene: bring the helpers there with the keys found.
LegResult searchLeg(LogicGame& game, const SearchOptions& options, std::ostream& progress,
                    const std::vector<LogicGame*>& helpers = {});
