#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

Painter ball(std::uint32_t dark, std::uint32_t body, std::uint32_t light) {
  return [=](Canvas& c, const Studio&) {
    shadedBall(c, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0 - 1, dark, body, light);
  };
}

}  // namespace

void addShotPictures(PictureBook& book) {
  struct Small {
    const char* file;
    int size;
    std::uint32_t dark, body, light;
  };
  const Small kBalls[] = {
      {"tama1.png", 16, pal::wine, pal::pink, pal::white},
      {"tama12.png", 16, pal::royal, pal::blue, pal::white},
      {"tama3.png", 16, pal::forest, pal::green, pal::white},
      {"tama13.png", 16, pal::plum, pal::violet, pal::white},
      {"tama2.png", 16, pal::rust, pal::orange, pal::white},
      {"tama14.png", 16, pal::gold, pal::yellow, pal::white},
      {"tama11.png", 16, pal::deepTeal, pal::teal, pal::white},
      {"tama5.png", 16, pal::wine, pal::red, pal::white},
      {"d1.png", 16, pal::deepTeal, pal::sky, pal::white},
      {"d2.png", 16, pal::deepTeal, pal::ice, pal::white},
      {"oil8.png", 16, pal::ink, pal::plum, pal::lavender},
      {"hatu2.png", 32, pal::forest, pal::lime, pal::white},
      {"tyun2.png", 32, pal::deepTeal, pal::teal, pal::white},
      {"tama4.png", 32, pal::wine, pal::red, pal::white},
      {"oil7.png", 32, pal::ink, pal::plum, pal::lavender},
      {"neko5.png", 64, pal::rust, pal::orange, pal::cream},
      {"tama6.png", 64, pal::plum, pal::magenta, pal::white},
      {"tama7.png", 64, pal::royal, pal::blue, pal::white},
  };
  for (const Small& s : kBalls) {
    book.push_back({s.file, s.size, s.size, ball(s.dark, s.body, s.light)});
  }
  book.push_back(
      {"tama8.png", 64, 128, [](Canvas& c, const Studio&) { blob(c, 4, 0, 56, 128, pal::red); }});
  book.push_back({"tama9.png", 64, 256,
                  [](Canvas& c, const Studio&) { blob(c, 4, 0, 56, 256, pal::glowPink); }});
  book.push_back({"cut.png", 512, 256,
                  [](Canvas& c, const Studio&) { c.fillRect(0, 64, 512, 128, pal::royal); }});
  book.push_back({"cutback.png", 640, 480,
                  [](Canvas& c, const Studio&) { c.fillRect(0, 0, 640, 480, pal::ink); }});
  book.push_back({"fruth.png", 512, 256,
                  [](Canvas& c, const Studio&) { c.fillRect(0, 0, 512, 256, pal::glowWhite); }});
}
