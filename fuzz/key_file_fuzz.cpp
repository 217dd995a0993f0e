/*
 * Any bytes, read as a button-number file; only crashes fail.
 */
#include <cstdint>

#include "media/key_input.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readButtonNumbers(writeScratchFile(data, size));
  return 0;
}
