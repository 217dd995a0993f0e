#include <cstdint>
#include <cstdlib>

#include "media/wave_file.h"

// Whatever the loader accepts must be within the limits the mixer can convert.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string reason;
  const auto wave = decodeWave(std::vector<std::uint8_t>(data, data + size), reason);
  if (wave && !effectFormatFault(wave->format, wave->pcm.size()).empty()) std::abort();
  if (!wave && reason.empty()) std::abort();
  return 0;
}
