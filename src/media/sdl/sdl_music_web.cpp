/*
 * A page has no synthesiser, so only renderings play.
 */
#include "media/sdl/sdl_music_source.h"

bool prepareMusicSource() {
  return false;
}
