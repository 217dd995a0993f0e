#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "media/picture_check.h"
#include "media/sdl/picture_decode.h"

namespace {

// The same bytes with every whole chunk's CRC made right, so that mutations inside chunks
// reach the decoder rather than stopping at the CRC check.
std::vector<Uint8> withRightCrcs(std::vector<Uint8> bytes) {
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) |
                                 (std::uint32_t{bytes[at + 1]} << 16) |
                                 (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    if (length > bytes.size() - at - 12) break;
    const std::uint32_t crc = pngCrc32(bytes.data() + at + 4, 4 + std::size_t{length});
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = (crc >> (24 - 8 * i)) & 0xFF;
    at += 12 + length;
  }
  return bytes;
}

// The picture path as the game takes it: one read's bytes checked, then exactly those decoded.
void loadPicture(std::vector<Uint8> bytes) {
  std::string fault;
  if (!keepCheckedPicture(bytes, fault)) return;
  if (SDL_Surface* pixels = decodeCheckedPicture(bytes, fault)) SDL_FreeSurface(pixels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = IMG_Init(IMG_INIT_PNG) != 0;
  if (!ready) std::abort();
  const std::vector<Uint8> bytes(data, data + size);
  loadPicture(bytes);
  loadPicture(withRightCrcs(bytes));
  return 0;
}
