/*
 * Aborts when the verdict and reason disagree: playable must mean no reason.
 */
#include <cstdint>
#include <cstdlib>

#include "media/midi_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const MidiCheck check = checkMidi(std::vector<std::uint8_t>(data, data + size));
  if (check.playable == !check.reason.empty()) std::abort();
  return 0;
}
