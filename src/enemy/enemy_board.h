#pragma once

// How bosses signal their minions; zeroed once when the program starts, never reset.
struct EnemyBoard {
  int minions = 0;
  int recall = 0;
  int pattern = 0;
  int order = 0;
  int unused = 0;
};
