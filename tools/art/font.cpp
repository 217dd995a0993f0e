/*
 * Lays out text by looking up each character's grid, named "glyph " followed by the character, in
 * the art library, with a fixed width for spaces. width and draw advance by the same amount, the
 * glyph width plus a one-pixel gap, so measured and drawn text agree. drawOutlined paints onto a
 * scratch canvas with a one-pixel margin, outlines it and pastes it back shifted up and left by
 * that margin.
 */
#include "art/font.h"

#include <string>

namespace {

constexpr int kSpaceWidth = 3;

}  // namespace

const Canvas& PixelFont::glyph(char c) const {
  // A character with no glyph gets the library's empty canvas, which is zero wide and draws
  // nothing, and the name is added to the missing list.
  return art_.grid(std::string("glyph ") + c);
}

// Gaps fall only between characters. "A B" with glyphs five wide measures 5+1+3+1+5 = 15, times
// scale.
int PixelFont::width(std::string_view text, int scale) const {
  int total = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    total += text[i] == ' ' ? kSpaceWidth : glyph(text[i]).width();
    if (i + 1 < text.size()) total += 1;
  }
  return total * scale;
}

void PixelFont::draw(Canvas& canvas, std::string_view text, int x, int y, std::uint32_t colour,
                     int scale) const {
  for (char c : text) {
    if (c == ' ') {
      x += (kSpaceWidth + 1) * scale;
      continue;
    }
    const Canvas& shape = glyph(c);
    for (int j = 0; j < shape.height(); ++j) {
      for (int i = 0; i < shape.width(); ++i) {
        if (shape.opaqueAt(i, j))
          canvas.fillRect(x + i * scale, y + j * scale, scale, scale, colour);
      }
    }
    x += (shape.width() + 1) * scale;
  }
}

void PixelFont::drawOutlined(Canvas& canvas, std::string_view text, int x, int y,
                             std::uint32_t fill, std::uint32_t border, int scale) const {
  // The extra pixel on each side leaves room for the outline: kHeight * scale + 2 rows.
  Canvas letters(width(text, scale) + 2, kHeight * scale + 2);
  draw(letters, text, 1, 1, fill, scale);
  letters.outline(border);
  canvas.paste(letters, x - 1, y - 1);
}

void PixelFont::drawCentred(Canvas& canvas, std::string_view text, int cx, int y,
                            std::uint32_t fill, std::uint32_t border, int scale) const {
  // The left edge is cx minus half the width, with the half rounded toward zero.
  drawOutlined(canvas, text, cx - width(text, scale) / 2, y, fill, border, scale);
}
