#include "media/sdl/graphics_device.h"

#include <filesystem>

// A GPU shows itself as a DRM render node or an NVIDIA device.
bool hasGraphicsDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", ec);
}
