#pragma once
#include "game/settings.h"

// What assists and practice change in the course of scenes. With every assist off and no
// practice running it changes nothing: the game is the game as made.
struct RunHelp {
  Assists assists;
  bool practice = false;  // a practice run of `practiceScene`: it ends back at the title
  int practiceScene = 0;
  int fellIn = -1;     // the scene of the last fall, where "continue where you fell" goes
  int fellScore = 0;   // the score that scene was entered with
  int entryScore = 0;  // the score the current scene was entered with
  bool continuing = false;

  // The scene to enter when `requested` is asked for while `scene` runs.
  int redirect(int scene, int requested);
  // A scene was entered; a continued run gets back the score it had there.
  void entered(int scene, int& score);
};
