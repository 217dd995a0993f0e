#pragma once
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

#include "fakes.h"

// A map text of one screen block, solid along `floorRow` (none when it is -1).
std::string blockWithFloor(int floorRow);
// The title map with a floor along the bottom row and, high up at the right, a pen that keeps
// the title's start sign out of the machine's reach.
std::string titleWithPen();

// A whole game run from a data folder of its own, in which some map texts are replaced: the
// machine can then be watched on ground of a known shape.
class PlayerWorld {
 public:
  // Starts in `scene`; by default on a title map whose floor is the bottom row.
  explicit PlayerWorld(int scene = 0, const std::map<std::string, std::string>& maps = {
                                          {"s1.txt", blockWithFloor(14)}});
  ~PlayerWorld();

  Game& game() { return *test.game; }
  Player& player() { return test.game->player; }
  // The keys down from the next frame on; all others are up.
  void keys(std::initializer_list<int> down);
  void frames(int n) { test.frames(n); }
  // Runs frames with no key down until the machine stands on the ground.
  void land();
  // The file of the picture the machine shows now.
  std::string pictureFile() const;

  TestGame test;

 private:
  std::filesystem::path folder_;
};
