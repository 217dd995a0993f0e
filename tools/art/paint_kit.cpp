/*
 * Implements the shared painting helpers declared in paint_kit.h. Most helpers paste named grids
 * from the Studio's art onto a scratch canvas, outline that canvas in ink as one shape, and only
 * then paste it onto the target. lightRim relies on lightOf's private table to pick a lighter
 * colour of the same hue for each palette colour. rimmed and recoloured wrap a Painter so that
 * their extra pass runs after the picture is fully painted.
 */
#include "art/paint_kit.h"

#include <vector>

#include "art/palette.h"

void stamp(Canvas& c, const Studio& studio, const std::string& grid, int x, int y, bool mirror,
           int scale) {
  c.paste(studio.art.grid(grid), x, y, mirror, scale);
}

// Parts are pasted in list order, so later parts cover earlier ones. The single outline comes
// after every part is down, so no ink is drawn where parts meet.
Canvas figure(const Studio& studio, int width, int height, std::initializer_list<Part> parts) {
  Canvas f(width, height);
  for (const Part& part : parts) f.paste(studio.art.grid(part.grid), part.x, part.y);
  f.outline(pal::ink);
  return f;
}

Canvas symmetric(const Canvas& half) {
  Canvas whole(half.width() * 2, half.height());
  whole.paste(half, 0, 0);
  whole.paste(half, half.width(), 0, true);
  return whole;
}

// The parts are assembled at 1x, then scaled and mirrored as a whole. The outline is drawn on the
// big canvas, so it sits at the final resolution instead of being blown up with the figure. The
// pack goes first so the body covers it, and the arm goes last so it lies over the body.
Canvas machineFigure(const Studio& studio, const char* legs, int scale, bool faceLeft) {
  Canvas f(30, 34);
  f.paste(studio.art.grid("meca pack"), 0, 9);
  f.paste(studio.art.grid("meca antenna"), 11, 0);
  f.paste(studio.art.grid("meca body"), 4, 4);
  f.paste(studio.art.grid(std::string("meca legs ") + legs), 4, 21);
  f.paste(studio.art.grid("meca arm"), 20, 15);
  Canvas big(30 * scale, 34 * scale);
  big.paste(f, 0, 0, faceLeft, scale);
  big.outline(pal::ink);
  return big;
}

// Beyond the plus of arm r, the four diagonal neighbours of the centre are lit. For r = 3 this
// gives a 7-pixel cross with four corner dots hugging its heart.
void twinkle(Canvas& c, int cx, int cy, int r, std::uint32_t colour) {
  c.line(cx - r, cy, cx + r, cy, colour);
  c.line(cx, cy - r, cx, cy + r, colour);
  c.set(cx - 1, cy - 1, colour);
  c.set(cx + 1, cy - 1, colour);
  c.set(cx - 1, cy + 1, colour);
  c.set(cx + 1, cy + 1, colour);
}

void logo(Canvas& c, const Studio& studio, const std::string& text, int cx, int y, int scale,
          LogoColours colours) {
  const int w = studio.font.width(text, scale);
  const int h = PixelFont::kHeight * scale;
  // The canvas has 8 pixels of padding and the text is drawn at (3, 3), which leaves room for the
  // two outline passes on every side.
  Canvas letters(w + 8, h + 8);
  studio.font.draw(letters, text, 3, 3, colours.bottom, scale);
  for (int j = 0; j < letters.height(); ++j) {
    for (int i = 0; i < letters.width(); ++i) {
      if (!letters.opaqueAt(i, j)) continue;
      // Maps a pixel row back to a font grid row. Grid rows 0 to 2 take the top colour, rows 3 and
      // 4 the middle colour, and the rest keep the bottom colour. At scale 10, rows 33 through 52
      // are grid rows 3 and 4.
      const int row = (j - 3) / scale;
      if (row < 3)
        letters.set(i, j, colours.top);
      else if (row < 5)
        letters.set(i, j, colours.middle);
    }
  }
  letters.outline(pal::ink);
  // The second pass outlines the first pass's ink, which thickens the rim.
  letters.outline(pal::ink);
  Canvas shadow = letters;
  for (int j = 0; j < shadow.height(); ++j) {
    for (int i = 0; i < shadow.width(); ++i) {
      if (shadow.opaqueAt(i, j)) shadow.set(i, j, pal::ink);
    }
  }
  // The shadow is the lettering's silhouette in ink, pasted `scale` pixels down and right before
  // the letters so it peeks out below them. Subtracting 3 cancels the padding, so the text itself
  // starts at cx - w / 2.
  c.paste(shadow, cx - w / 2 - 3 + scale, y - 3 + scale);
  c.paste(letters, cx - w / 2 - 3, y - 3);
}

Canvas resized(const Canvas& picture, int width, int height) {
  Canvas result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Samples at each new pixel's centre. Growing 32 to 64 gives x = 0, 1, 2 reading 0.25, 0.75,
      // 1.25, which is source 0, 0, 1, so every source pixel is doubled.
      const int sx = static_cast<int>((x + 0.5) * picture.width() / width);
      const int sy = static_cast<int>((y + 0.5) * picture.height() / height);
      result.set(x, y, picture.at(sx, sy));
    }
  }
  return result;
}

namespace {

// Dark colours map to a light colour of their hue, and colours already light map to themselves.
// Any colour in neither list falls through to white. The caller passes the colour with its alpha
// forced to full.
std::uint32_t lightOf(std::uint32_t colour) {
  using namespace pal;
  static const std::pair<std::uint32_t, std::uint32_t> kLight[] = {
      {ink, steelLight},    {shadow, steelLight},    {slate, steelLight}, {grey, steelLight},
      {silver, steelLight}, {steelDark, steelLight}, {steel, steelLight}, {wine, blush},
      {red, blush},         {pink, blush},           {magenta, blush},    {rust, beige},
      {darkBrown, beige},   {brown, beige},          {tan, beige},        {orange, cream},
      {gold, cream},        {forest, lime},          {green, lime},       {deepTeal, ice},
      {teal, ice},          {navy, paleSky},         {royal, paleSky},    {blue, paleSky},
      {plum, lavender},     {violet, lavender},
  };
  static const std::uint32_t kAlreadyLight[] = {
      yellow, cream, blush, beige, skin, lime, sky, paleSky, ice, lavender, steelLight, white};
  for (const auto& [dark, light] : kLight) {
    if (colour == dark) return light;
  }
  for (const std::uint32_t light : kAlreadyLight) {
    if (colour == light) return colour;
  }
  return pal::white;
}

}  // namespace

void lightRim(Canvas& c) {
  // Glows and veils are not part of the figure.
  const auto solid = [&](int x, int y) { return (c.at(x, y) >> 24) >= 0xC0; };
  const auto edge = [&](int x, int y) {
    return solid(x, y) &&
           (!solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1));
  };
  // Both lists are collected before anything is repainted, so recolouring one pixel cannot change
  // how its neighbours are classified. The outline is the solid pixels that touch a non-solid
  // 4-neighbour. The rim is the solid pixels just inside them.
  std::vector<std::pair<int, int>> outline, rim;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (edge(x, y)) {
        outline.push_back({x, y});
      } else if (solid(x, y) &&
                 (edge(x - 1, y) || edge(x + 1, y) || edge(x, y - 1) || edge(x, y + 1))) {
        rim.push_back({x, y});
      }
    }
  }
  // The outline is opaque and dark, even on a see-through figure, so that light ground
  // cannot shine through it.
  for (const auto& [x, y] : outline) {
    const std::uint32_t colour = c.at(x, y) | 0xFF000000u;
    // Navy and shadow are kept because they are already dark. The written pixel is fully opaque in
    // every case.
    c.set(x, y, colour == pal::navy || colour == pal::shadow ? colour : pal::ink);
  }
  for (const auto& [x, y] : rim) {
    const std::uint32_t pixel = c.at(x, y);
    // Only the colour is lightened; the pixel keeps its own alpha.
    c.set(x, y, (lightOf(pixel | 0xFF000000u) & 0x00FFFFFFu) | (pixel & 0xFF000000u));
  }
}

Painter recoloured(Painter paint, ColourSwaps swaps) {
  return [paint, swaps](Canvas& c, const Studio& s) {
    paint(c, s);
    // Swaps run in list order, so they chain. With {A, B} followed by {B, C}, a pixel of A ends up
    // C.
    for (const auto& [from, to] : swaps) c.recolour(from, to);
  };
}

Painter rimmed(Painter paint) {
  return [paint](Canvas& c, const Studio& s) {
    paint(c, s);
    lightRim(c);
  };
}
