#pragma once
#include "entity/counters.h"

inline constexpr int kEnemyKinds = 22;

// Body damage of a kind that carries no BODY box at all: it can be neither hit nor touched.
inline constexpr int kNoBodyBox = -1;

// One kind's constants, applied over the defaults every enemy starts with.
struct EnemySettings {
  int kind = 0;
  int firstSlot = 0;  // the first of ECtl's picture slots that the kind shows
  int width = 32;
  int height = 32;
  int drawOffsetX = 0;
  int drawOffsetY = 0;
  int pictureWidth = 32;
  int speed = 2;
  int jumpPower = 10;
  int hp = 10;
  int scoreValue = 100;
  int bodyDamage = kNoBodyBox;
  int moveMode = MODE_FALLING;
};

// The row of a kind from 1 to kEnemyKinds.
const EnemySettings& enemySettings(int kind);
