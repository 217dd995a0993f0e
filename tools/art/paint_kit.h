#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "art/canvas.h"
#include "art/painters.h"
#include "art/palette.h"

// Small painting steps that several families share.

// Pastes a named grid with its top-left at (x, y), optionally mirrored and blown up.
void stamp(Canvas& c, const Studio& studio, const std::string& grid, int x, int y,
           bool mirror = false, int scale = 1);
// A figure put together from grids at their places, then outlined in ink as one.
struct Part {
  const char* grid;
  int x;
  int y;
};
Canvas figure(const Studio& studio, int width, int height, std::initializer_list<Part> parts);
// A front-facing figure from its left half: the right half is the mirror image.
Canvas symmetric(const Canvas& half);
// The player's machine blown up to `scale`, outlined, for the story pictures: 30 x 34 cells
// with its feet on the last row and its middle at column 15.
Canvas machineFigure(const Studio& studio, const char* legs, int scale, bool faceLeft = false);
// A four-pointed twinkle of arm length r.
void twinkle(Canvas& c, int cx, int cy, int r, std::uint32_t colour);
// Big title lettering centred on cx: a three-band fill (top, middle, bottom), a thick ink
// rim and a shadow.
struct LogoColours {
  std::uint32_t top = pal::cream;
  std::uint32_t middle = pal::yellow;
  std::uint32_t bottom = pal::orange;
};
void logo(Canvas& c, const Studio& studio, const std::string& text, int cx, int y, int scale,
          LogoColours colours = {});
// Gives a figure an opaque dark outline and, just inside it, a light rim: each pixel of the
// second layer in from the edge takes a light colour of its own hue. The ink shows the
// figure against light ground, the rim against dark ground.
void lightRim(Canvas& c);
Painter rimmed(Painter paint);
// Paints, then swaps colours: for a picture that would otherwise share its body's colour with
// a ground it is shown on.
using ColourSwaps = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
Painter recoloured(Painter paint, ColourSwaps swaps);
// Resamples to a new size, each new pixel taking the old pixel under its centre, as the
// game's loader and renderer do; a picture stretched here and shrunk back by the game comes
// out pixel for pixel.
Canvas resized(const Canvas& picture, int width, int height);
