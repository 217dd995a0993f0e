/*
 * Checks picture bytes and trims them to the checked length. Only bytes trimmed this way are then
 * decoded with SDL_image, and the load call closes its memory stream.
 */
#include "media/sdl/picture_decode.h"

#include <SDL_image.h>

#include "media/picture_check.h"

bool keepCheckedPicture(std::vector<Uint8>& bytes, std::string& fault) {
  const PictureCheck check = checkPicture(bytes);
  fault = check.fault;
  if (!fault.empty()) return false;
  bytes.resize(check.length);
  bytes.shrink_to_fit();
  return true;
}

SDL_Surface* decodeCheckedPicture(const std::vector<Uint8>& bytes, std::string& fault) {
  SDL_Surface* pixels = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), 1);
  if (!pixels) fault = IMG_GetError();
  return pixels;
}
