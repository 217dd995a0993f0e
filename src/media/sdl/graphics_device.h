#pragma once

// Whether the machine has a GPU for SDL's accelerated renderers; without one SDL's own
// software renderer is cheaper than OpenGL on a software rasteriser. Each system has its own
// graphics_device_*.cpp.
bool hasGraphicsDevice();
