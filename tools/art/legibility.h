#pragma once
#include <cstdint>
#include <map>
#include <optional>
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

// Inside its edge a sprite must read by its fill too, against a ground's main colours (each
// with its share of the ground): its body's paint (a colour covering kFillShare of its inside)
// may lie within kNearColour (RGB distance) of none of them, and the median contrast of its
// inside with the ground, every main colour counted by its share, must be kLeastFillContrast
// or more. A figure too thin to have an inside passes.
constexpr double kFillShare = 0.2;
constexpr double kNearColour = 24;
constexpr double kLeastFillContrast = 1.5;
struct GroundColour {
  std::uint32_t colour;
  double share;
};
struct FillReading {
  std::optional<std::uint32_t> paint;        // body paint that is a ground colour
  std::optional<std::uint32_t> lostAgainst;  // that ground colour
  double medianContrast = 21;
};
// The colours that cover more than 1% of the rows from `top` to `bottom` - 1, with their shares.
std::vector<GroundColour> groundColours(const Canvas& picture, int top, int bottom);
FillReading fillAgainst(const Canvas& sprite, const std::vector<GroundColour>& ground);

// The game's pictures by file name; every complaint names the picture, the background and
// the colour it vanishes against. Empty when all is legible.
using PicturesByFile = std::map<std::string, const Canvas*>;
std::vector<std::string> legibilityFaults(const PicturesByFile& pictures);
