#include "art/paint_kit.h"
#include "art/palette.h"

void addStoryPictures(PictureBook& book) {
  for (int n = 1; n <= 10; ++n) {
    book.push_back({"end" + std::to_string(n) + ".png", 640, 480, [n](Canvas& c, const Studio& s) {
                      c.gradient(0, 0, 640, 480, {pal::navy, pal::plum, pal::orange});
                      s.font.drawCentred(c, std::to_string(n), 320, 200, pal::white, pal::ink, 6);
                    }});
  }
  book.push_back({"gameover.png", 640, 480, [](Canvas& c, const Studio& s) {
                    c.fillRect(0, 0, 640, 480, pal::ink);
                    s.font.drawCentred(c, "GAME OVER", 320, 180, pal::red, pal::wine, 6);
                  }});
}
