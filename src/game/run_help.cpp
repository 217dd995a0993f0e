/*
 * Steers scene changes for practice and the continue assist. redirect picks the scene actually
 * entered and remembers where a fall happened. entered, called as that scene begins, gives back
 * the score the fallen-in scene had.
 */
#include "game/run_help.h"

namespace {

constexpr int kTitle = 0;
constexpr int kFirstStage = 1;
constexpr int kGameOver = 9;

}  // namespace

int RunHelp::redirect(int scene, int requested) {
  if (practice) return requested == practiceScene ? requested : kTitle;
  if (requested == kGameOver) {
    fellIn = scene;
    fellScore = entryScore;
  }
  if (scene == kTitle && requested == kFirstStage && assists.continueWhereFell && fellIn > 0) {
    continuing = true;
    return fellIn;
  }
  return requested;
}

void RunHelp::entered(int scene, int& score) {
  if (scene == kTitle) practice = false;
  if (continuing && scene != kTitle) {
    score = fellScore;
    continuing = false;
    fellIn = -1;
  }
  entryScore = score;
}
