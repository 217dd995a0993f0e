#pragma once
#include <span>

#include "map/tile_map.h"

// Where each stage's enemies start, in placing order.
std::span<const EnemyPlacement> stage1Enemies();
std::span<const EnemyPlacement> stage2Enemies();
std::span<const EnemyPlacement> stage3Enemies();

// The block files of each map, in loading order.
std::span<const BlockFile> titleFiles();
std::span<const BlockFile> stage1Files();
std::span<const BlockFile> stage2Files();
std::span<const BlockFile> stage3Files();
