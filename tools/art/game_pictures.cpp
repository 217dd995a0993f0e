/*
 * Gathers the hit picture and each part's picture table into one sorted set, so a file named in
 * several tables appears once.
 */
#include "art/game_pictures.h"

#include "enemy/ectl.h"
#include "game/eye_catch.h"
#include "game/hud.h"
#include "map/scene_maps.h"
#include "media/dx2d.h"
#include "player/player_pictures.h"
#include "shot/projectile.h"

std::set<std::string> picturesTheGameLoads() {
  std::set<std::string> files = {DX2D::kHitPicture};
  const auto add = [&files](const auto& list) { files.insert(std::begin(list), std::end(list)); };
  add(kPlayerPictureFiles);
  add(kShotPictureFiles);
  add(enemyPictureFiles());
  add(hudPictureFiles());
  add(eyeCatchPictureFiles());
  add(mapPictureFiles());
  return files;
}
