#pragma once
#include <string>
#include <vector>

#include "levels/reach.h"
#include "map/tile_map.h"

// Whether the map texts in the current folder make playable stages with the game's own enemy
// layouts: every enemy starts in a free pocket of its size (and a walker above ground), no
// lone missing brick, the gate can be walked to from the start, the player never stands
// below the view, and a player who falls or walks down a shaft holding one direction always
// gets to its foot. Each fault names the stage and the cell.
std::vector<std::string> levelFaults();

// The cells an enemy's box covers where it is placed.
std::vector<reach::Cell> startCells(const EnemyPlacement& placement);

// Every stage's enemy start cells, one "STAGE COLUMN ROW" line a cell (stage 1 to 3), for the
// level generator, which keeps them free.
std::string enemyDens();
