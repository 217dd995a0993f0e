#pragma once
#include <cstdint>

#include "art/canvas.h"
#include "art/palette.h"

// Landscape pieces shared by the backdrops, the title and the ending story.

void sun(Canvas& c, double x, double y, double r);
void cloud(Canvas& c, double x, double y, double size, std::uint32_t light = pal::white,
           std::uint32_t shade = pal::paleSky);
// Rolling hills filling everything below a wavy line around `base`.
void hills(Canvas& c, int base, double height, double frequency, double phase,
           std::uint32_t colour);
void bird(Canvas& c, int x, int y);
// A jagged band of rock hanging from the top (or rising from the bottom) of the picture.
void rockBand(Canvas& c, bool fromTop, int depth, std::uint32_t colour, int seed);
void crystal(Canvas& c, int x, int y, int size, std::uint32_t colour);
void stars(Canvas& c, int x, int y, int w, int h, int count);
void crescent(Canvas& c, double x, double y, double r);
// A slim tower of height h from the bottom edge up, topped by a pointed roof.
void tower(Canvas& c, int x, int top, int width, std::uint32_t colour);
// A small round-roofed workshop with a lit window: the machine's home.
void home(Canvas& c, int x, int ground, int size, bool lit);
void tree(Canvas& c, int x, int ground, int size);
