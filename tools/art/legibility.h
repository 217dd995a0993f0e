#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "art/canvas.h"

// Whether what the player must see stands out from what lies behind it, measured with the
// WCAG relative luminance of opaque colours.

// 1 (the same brightness) to 21 (black on white).
double contrastRatio(std::uint32_t a, std::uint32_t b);

// The colours that cover at least `share` of the area from row `top` to row `bottom` - 1.
std::vector<std::uint32_t> dominantColours(const Canvas& picture, double share, int top,
                                           int bottom);
// Every colour in those rows.
std::vector<std::uint32_t> coloursIn(const Canvas& picture, int top, int bottom);

// A sprite's figure is its nearly opaque pixels (glows and veils let the ground through);
// its edge is the figure's pixels that touch anything else. A pixel of the edge shows against
// a ground colour when it, or a figure pixel just inside it, contrasts with the ground by
// kLeastContrast or more as seen over it: a dark outline shows on light ground, a light rim
// inside it on dark ground. The sprite stands out when at least kRimShare of its edge shows.
// Answers the share of the edge that shows.
constexpr double kLeastContrast = 3.0;
constexpr double kRimShare = 0.9;
double rimShareStandingOut(const Canvas& sprite, std::uint32_t background);

// The game's pictures by file name; every complaint names the picture, the background and
// the colour it vanishes against. Empty when all is legible.
using PicturesByFile = std::map<std::string, const Canvas*>;
std::vector<std::string> legibilityFaults(const PicturesByFile& pictures);
