#pragma once
#include <SDL.h>

#include <string>
#include <vector>

// Checks a picture file's bytes and cuts them to the checked picture; false, with the fault,
// when they will not do. Only bytes that passed here are ever decoded.
bool keepCheckedPicture(std::vector<Uint8>& bytes, std::string& fault);

// The pixels of checked bytes, in the file's own format; null, with the decoder's reason,
// when they are still no picture.
SDL_Surface* decodeCheckedPicture(const std::vector<Uint8>& bytes, std::string& fault);
