#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

Painter label(std::string text) {
  return [text](Canvas& c, const Studio& s) {
    s.font.drawCentred(c, text, c.width() / 2, (c.height() - PixelFont::kHeight * 2) / 2 + 2,
                       pal::white, pal::ink, 2);
  };
}

}  // namespace

void addDisplayPictures(PictureBook& book) {
  book.push_back({"Hit.png", 256, 256,
                  [](Canvas& c, const Studio&) { c.fillRect(0, 0, 256, 256, pal::white); }});
  book.push_back({"time.png", 64, 32, label("TIME")});
  book.push_back({"score.png", 64, 32, label("SCORE")});
  book.push_back({"score2.png", 256, 32, label("RESULT")});
  for (int d = 0; d <= 9; ++d) {
    book.push_back({"count" + std::to_string(d) + ".png", 32, 32, [d](Canvas& c, const Studio& s) {
                      s.font.drawCentred(c, std::to_string(d), 16, 3, pal::white, pal::ink, 3);
                    }});
  }
  for (int n = 1; n <= 4; ++n) {
    book.push_back({"change" + std::to_string(n) + ".png", 512, 256,
                    [](Canvas& c, const Studio&) { c.fillRect(0, 0, 512, 256, pal::navy); }});
  }
}
