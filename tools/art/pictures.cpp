#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>

#include "datagen/datagen.h"

namespace {

struct Picture {
  const char* file;
  int width;
  int height;
  std::uint32_t colour;
};

const Picture kPictures[] = {
    {"Hit.png", 64, 64, 0xFFFFFFFF},
    {"title.png", 640, 480, 0xFF203050},
};

bool writePicture(const Picture& picture, const std::filesystem::path& dataDir) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  SDL_FillRect(surface, nullptr, picture.colour);
  const bool ok = IMG_SavePNG(surface, (dataDir / picture.file).c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

bool writePictures(const std::filesystem::path& dataDir) {
  for (const Picture& picture : kPictures) {
    if (!writePicture(picture, dataDir)) {
      std::fprintf(stderr, "zelvo_datagen: cannot write %s\n", picture.file);
      return false;
    }
  }
  return true;
}
