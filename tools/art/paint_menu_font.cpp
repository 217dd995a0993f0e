#include "art/painters.h"
#include "art/palette.h"

// The lettering the game draws at run time: each character the font has, white in an ink
// outline at twice its grid size, centred in a 32 x 32 cell of a 16-column sheet in ASCII
// order from the space. The last two cells are solid ink in a white frame and solid white in
// an ink frame; their insides serve for dimming and for panels.

namespace {

constexpr int kCell = 32;
constexpr int kColumns = 16;
constexpr int kFirst = ' ';
constexpr int kShade = 126;
constexpr int kBlock = 127;
constexpr const char* kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,!?-_:'/()+";

void cellCorner(int code, int& x, int& y) {
  x = (code - kFirst) % kColumns * kCell;
  y = (code - kFirst) / kColumns * kCell;
}

void paintFont(Canvas& c, const Studio& s) {
  for (const char* letter = kLetters; *letter; ++letter) {
    int x = 0, y = 0;
    cellCorner(*letter, x, y);
    s.font.drawCentred(c, std::string_view(letter, 1), x + kCell / 2, y + 6, pal::white, pal::ink,
                       2);
  }
  int x = 0, y = 0;
  cellCorner(kBlock, x, y);
  c.fillRect(x, y, kCell, kCell, pal::ink);
  c.fillRect(x + 1, y + 1, kCell - 2, kCell - 2, pal::white);
  cellCorner(kShade, x, y);
  c.fillRect(x, y, kCell, kCell, pal::white);
  c.fillRect(x + 1, y + 1, kCell - 2, kCell - 2, pal::ink);
}

}  // namespace

void addMenuFontPictures(PictureBook& book) {
  book.push_back({.file = "font.png", .width = 512, .height = 256, .paint = paintFont});
}
