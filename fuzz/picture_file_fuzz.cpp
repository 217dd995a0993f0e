#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "media/sdl/picture_decode.h"

// The picture path as the game takes it: one read's bytes checked, then exactly those decoded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = IMG_Init(IMG_INIT_PNG) != 0;
  if (!ready) std::abort();
  std::vector<Uint8> bytes(data, data + size);
  std::string fault;
  if (!keepCheckedPicture(bytes, fault)) return 0;
  if (SDL_Surface* pixels = decodeCheckedPicture(bytes, fault)) SDL_FreeSurface(pixels);
  return 0;
}
