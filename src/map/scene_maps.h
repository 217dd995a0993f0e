#pragma once
#include <vector>

#include "map/tile_map.h"

class Game;

// The backgrounds of the title, the stages and the arenas, and the wall tile.
std::vector<const char*> mapPictureFiles();

// The title map: one screen block.
class Ma0 : public TileMap {
 public:
  Ma0();
  bool intiClass(Game& game);
};

// Stage 1: 8 x 2 blocks under an open sky.
class Ma1 : public TileMap {
 public:
  Ma1();
  // Also counts every wall cell it reads into the game's debug counter.
  bool intiClass(Game& game);
};

// Stage 2: 7 x 5 blocks, a path winding down and back up.
class Ma2 : public TileMap {
 public:
  Ma2();
  bool intiClass(Game& game);
};

// Stage 3: 15 x 11 blocks, a long climb to the top right.
class Ma3 : public TileMap {
 public:
  Ma3();
  bool intiClass(Game& game);
};

// The four boss arenas: one screen each, one shared background.
class MaB1 : public TileMap {
 public:
  MaB1();
  bool initClass(Game& game);
};

// Its view may move down to 160 pixels, and its side probes stop at a wall overhead.
class MaB2 : public TileMap {
 public:
  MaB2();
  bool initClass(Game& game);
};

class MaB3 : public TileMap {
 public:
  MaB3();
  bool initClass(Game& game);
};

class MaB4 : public TileMap {
 public:
  MaB4();
  bool initClass(Game& game);
};
