#include "media/sdl/sdl_music_source.h"

void prepareMusicSource() {}
