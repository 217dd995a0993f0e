#include "art/painters.h"
#include "art/palette.h"
#include "game/menu_font_sheet.h"

// The lettering the game draws at run time: each character the font has, white in an ink
// outline at twice its grid size, centred in a 32 x 32 cell of a 16-column sheet in ASCII
// order from the space. The last two cells are solid ink in a white frame and solid white in
// an ink frame; their insides serve for dimming and for panels.

namespace {

using namespace menu_font;

constexpr const char* kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,!?-_:'/()+";

void paintFont(Canvas& c, const Studio& s) {
  for (const char* letter = kLetters; *letter; ++letter) {
    const CellCorner at = cellCorner(*letter);
    s.font.drawCentred(c, std::string_view(letter, 1), at.x + kCell / 2, at.y + 6, pal::white,
                       pal::ink, 2);
  }
  const CellCorner block = cellCorner(kBlock);
  c.fillRect(block.x, block.y, kCell, kCell, pal::ink);
  c.fillRect(block.x + 1, block.y + 1, kCell - 2, kCell - 2, pal::white);
  const CellCorner shade = cellCorner(kShade);
  c.fillRect(shade.x, shade.y, kCell, kCell, pal::white);
  c.fillRect(shade.x + 1, shade.y + 1, kCell - 2, kCell - 2, pal::ink);
}

}  // namespace

void addMenuFontPictures(PictureBook& book) {
  book.push_back({.file = "font.png", .width = 512, .height = 256, .paint = paintFont});
}
