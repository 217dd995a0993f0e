/*
 * Binds each scene's map class to its shape and its content. The constructor hands TileMap a
 * MapShape, and the init method calls prepare with the enemies, the background picture and the
 * block files. The title and the arenas pass no enemies and a single block at 0, 0. Only stage 1
 * also passes the game's debug counter.
 */
#include "map/scene_maps.h"

#include "map/stage_layouts.h"
#include "world/game.h"

namespace {

constexpr MapShape kOneScreen = {};

// 160 columns over the 8 block columns of stage1Files make 20 columns a block, and 30 rows over 2
// block rows make 15. Stages 2 and 3 keep the same block size, 140 x 75 over 7 x 5 and 300 x 165
// over 15 x 11.
constexpr MapShape kStage1 = {
    .columns = 160, .rows = 30, .verticalLimit = 30 * kCellSize, .cornerProbes = true};
constexpr MapShape kStage2 = {
    .columns = 140, .rows = 75, .verticalLimit = 75 * kCellSize, .cornerProbes = true};
constexpr MapShape kStage3 = {
    .columns = 300, .rows = 165, .verticalLimit = 165 * kCellSize, .cornerProbes = true};
constexpr MapShape kArena2 = {.verticalLimit = 640, .headProbe = true};

constexpr const char* kTitleBackground = "title.png";
constexpr const char* kStage1Background = "haikei1.png";
constexpr const char* kStage2Background = "haikei4.png";
constexpr const char* kStage3Background = "haikei2.png";
constexpr const char* kArenaBackground = "haikei3.png";

}  // namespace

std::vector<const char*> mapPictureFiles() {
  // Every background named here plus kWallPicture; the four arenas share one picture.
  return {kTitleBackground,  kStage1Background, kStage2Background,
          kStage3Background, kArenaBackground,  kWallPicture};
}

Ma0::Ma0() : TileMap(kOneScreen) {}
bool Ma0::intiClass(Game& game) {
  return prepare(game, {}, kTitleBackground, titleFiles());
}

Ma1::Ma1() : TileMap(kStage1) {}
bool Ma1::intiClass(Game& game) {
  return prepare(game, stage1Enemies(), kStage1Background, stage1Files(), &game.debugCount);
}

Ma2::Ma2() : TileMap(kStage2) {}
bool Ma2::intiClass(Game& game) {
  return prepare(game, stage2Enemies(), kStage2Background, stage2Files());
}

Ma3::Ma3() : TileMap(kStage3) {}
bool Ma3::intiClass(Game& game) {
  return prepare(game, stage3Enemies(), kStage3Background, stage3Files());
}

MaB1::MaB1() : TileMap(kOneScreen) {}
bool MaB1::initClass(Game& game) {
  const BlockFile file{"boss1.txt", 0, 0};
  // The span points at this local, which lives until prepare returns.
  return prepare(game, {}, kArenaBackground, {&file, 1});
}

MaB2::MaB2() : TileMap(kArena2) {}
bool MaB2::initClass(Game& game) {
  const BlockFile file{"Boss2.txt", 0, 0};
  return prepare(game, {}, kArenaBackground, {&file, 1});
}

MaB3::MaB3() : TileMap(kOneScreen) {}
bool MaB3::initClass(Game& game) {
  const BlockFile file{"Boss3.txt", 0, 0};
  return prepare(game, {}, kArenaBackground, {&file, 1});
}

MaB4::MaB4() : TileMap(kOneScreen) {}
bool MaB4::initClass(Game& game) {
  const BlockFile file{"Boss4.txt", 0, 0};
  return prepare(game, {}, kArenaBackground, {&file, 1});
}
