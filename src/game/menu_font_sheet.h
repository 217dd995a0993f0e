#pragma once

// The lettering sheet's layout, shared by the painter that makes it and the menus that draw
// from it: 32-pixel cells, 16 a row, in character order from the space; each glyph centred
// in its cell; the last two cells a framed shade and a framed block.
namespace menu_font {

inline constexpr int kCell = 32;
inline constexpr int kColumns = 16;
inline constexpr int kFirst = ' ';
inline constexpr int kLast = 125;
inline constexpr int kShade = 126;
inline constexpr int kBlock = 127;

struct CellCorner {
  int x = 0;
  int y = 0;
};

constexpr CellCorner cellCorner(int code) {
  return {(code - kFirst) % kColumns * kCell, (code - kFirst) / kColumns * kCell};
}

}  // namespace menu_font
