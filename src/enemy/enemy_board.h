#pragma once
#include "core/state_hash.h"

// How bosses signal their minions; zeroed once when the program starts, never reset.
struct EnemyBoard {
  int minions = 0;
  int recall = 0;
  int pattern = 0;
  int order = 0;
};

inline void hashState(StateHash& h, const EnemyBoard& b) {
  h.add(b.minions, b.recall, b.pattern, b.order);
}
