#pragma once
#include <cstdint>
#include <string>

#include "art/canvas.h"
#include "art/painters.h"

// Small painting steps that several families share.

// A ball lit from the upper left: body, a darker lower-right crescent, a bright spot.
void shadedBall(Canvas& c, double cx, double cy, double r, std::uint32_t dark, std::uint32_t body,
                std::uint32_t light);
// Pastes a named grid with its top-left at (x, y), optionally mirrored and blown up.
void stamp(Canvas& c, const Studio& studio, const std::string& grid, int x, int y,
           bool mirror = false, int scale = 1);
// A four-pointed twinkle of arm length r.
void twinkle(Canvas& c, int cx, int cy, int r, std::uint32_t colour);
// A plain rounded placeholder over the rectangle, outlined in ink.
void blob(Canvas& c, int x, int y, int w, int h, std::uint32_t fill);
