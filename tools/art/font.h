#pragma once
#include <cstdint>
#include <string_view>

#include "art/art_source.h"
#include "art/canvas.h"

// Lettering from the glyph grids of assets/art/font.txt ("[glyph A]" ...): glyphs stand on a
// common base line, one pixel apart; a space is three pixels wide. Sizes are in glyph
// pixels, each painted as scale x scale screen pixels.
class PixelFont {
 public:
  explicit PixelFont(const ArtLibrary& art) : art_(art) {}

  static constexpr int kHeight = 9;
  int width(std::string_view text, int scale = 1) const;
  void draw(Canvas& canvas, std::string_view text, int x, int y, std::uint32_t colour,
            int scale = 1) const;
  // Drawn with a one-pixel border of `border` around every stroke.
  void drawOutlined(Canvas& canvas, std::string_view text, int x, int y, std::uint32_t fill,
                    std::uint32_t border, int scale = 1) const;
  // Centred on the column cx.
  void drawCentred(Canvas& canvas, std::string_view text, int cx, int y, std::uint32_t fill,
                   std::uint32_t border, int scale = 1) const;

 private:
  const Canvas& glyph(char c) const;
  const ArtLibrary& art_;
};
