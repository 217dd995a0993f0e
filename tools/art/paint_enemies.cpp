#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

Painter placeholder(int x, int y, int w, int h, std::uint32_t fill) {
  return [=](Canvas& c, const Studio&) { blob(c, x, y, w, h, fill); };
}

}  // namespace

void addEnemyPictures(PictureBook& book) {
  book.push_back({"tavori1.png", 32, 64, placeholder(0, 4, 32, 32, pal::violet)});
  book.push_back({"tavori2.png", 32, 64, placeholder(0, 4, 32, 32, pal::magenta)});
  book.push_back({"pandaf.png", 64, 128, placeholder(18, 30, 29, 35, pal::white)});
  book.push_back({"pakkun.png", 64, 32, placeholder(5, 0, 32, 32, pal::green)});
  book.push_back({"moong1.png", 64, 64, placeholder(6, 15, 43, 43, pal::yellow)});
  book.push_back({"bemuro1.png", 64, 64, placeholder(2, 2, 34, 32, pal::lavender)});
  book.push_back({"bemuro2.png", 64, 64, placeholder(2, 2, 34, 32, pal::violet)});
  book.push_back({"dog1.png", 64, 64, placeholder(5, 7, 29, 27, pal::orange)});
  book.push_back({"dog2.png", 64, 64, placeholder(5, 7, 29, 27, pal::orange)});
  book.push_back({"dog.png", 64, 64, placeholder(5, 7, 29, 27, pal::tan)});
  book.push_back({"haku.png", 32, 64, placeholder(3, 3, 26, 30, pal::green)});
  book.push_back({"hatu1.png", 32, 64, placeholder(3, 3, 26, 30, pal::lime)});
  book.push_back({"tyun1.png", 32, 64, placeholder(3, 3, 26, 30, pal::teal)});
  book.push_back({"panda1.png", 32, 32, placeholder(8, 0, 24, 32, pal::white)});
  book.push_back({"panda2.png", 32, 32, placeholder(8, 0, 24, 32, pal::silver)});
  book.push_back({"kuma1.png", 32, 32, placeholder(7, 0, 25, 32, pal::brown)});
  book.push_back({"kuma2.png", 32, 32, placeholder(7, 0, 25, 32, pal::brown)});
  for (const char* file : {"start1.png", "start2.png", "start3.png"}) {
    book.push_back({file, 64, 64, placeholder(7, 19, 52, 44, pal::yellow)});
  }
  book.push_back({"boss1.png", 64, 64, placeholder(7, 19, 52, 44, pal::red)});
  for (const char* file : {"nekos1.png", "nekos2.png", "nekos3.png", "nekos4.png"}) {
    book.push_back({file, 32, 32, placeholder(0, 0, 32, 32, pal::orange)});
  }
  book.push_back({"deth01.png", 128, 128, placeholder(8, 8, 64, 64, pal::grey)});
  book.push_back({"deth02.png", 128, 128, placeholder(16, 16, 48, 48, pal::yellow)});
}
