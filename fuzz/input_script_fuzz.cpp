#include <cstdint>
#include <cstdlib>

#include "app/input_script.h"

// A script that parses is written back to one that parses to the same runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto runs = parseInputScript(std::string(data, data + size), error);
  if (!runs) return 0;
  const auto again = parseInputScript(formatInputScript(*runs), error);
  if (!again || again->size() != runs->size()) std::abort();
  for (std::size_t i = 0; i < runs->size(); ++i) {
    if ((*again)[i].frames != (*runs)[i].frames || (*again)[i].keys != (*runs)[i].keys) {
      std::abort();
    }
  }
  return 0;
}
