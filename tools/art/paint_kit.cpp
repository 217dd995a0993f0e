#include "art/paint_kit.h"

#include "art/palette.h"

void stamp(Canvas& c, const Studio& studio, const std::string& grid, int x, int y, bool mirror,
           int scale) {
  c.paste(studio.art.grid(grid), x, y, mirror, scale);
}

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
  Canvas letters(w + 8, h + 8);
  studio.font.draw(letters, text, 3, 3, colours.bottom, scale);
  for (int j = 0; j < letters.height(); ++j) {
    for (int i = 0; i < letters.width(); ++i) {
      if (!letters.opaqueAt(i, j)) continue;
      const int row = (j - 3) / scale;
      if (row < 3)
        letters.set(i, j, colours.top);
      else if (row < 5)
        letters.set(i, j, colours.middle);
    }
  }
  letters.outline(pal::ink);
  letters.outline(pal::ink);
  Canvas shadow = letters;
  for (int j = 0; j < shadow.height(); ++j) {
    for (int i = 0; i < shadow.width(); ++i) {
      if (shadow.opaqueAt(i, j)) shadow.set(i, j, pal::ink);
    }
  }
  c.paste(shadow, cx - w / 2 - 3 + scale, y - 3 + scale);
  c.paste(letters, cx - w / 2 - 3, y - 3);
}

Canvas resized(const Canvas& picture, int width, int height) {
  Canvas result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int sx = static_cast<int>((x + 0.5) * picture.width() / width);
      const int sy = static_cast<int>((y + 0.5) * picture.height() / height);
      result.set(x, y, picture.at(sx, sy));
    }
  }
  return result;
}
