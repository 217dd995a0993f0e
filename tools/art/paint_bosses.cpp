#include <cstdio>

#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

Painter placeholder(int x, int y, int w, int h, std::uint32_t fill) {
  return [=](Canvas& c, const Studio&) { blob(c, x, y, w, h, fill); };
}

std::string numbered(const char* stem, int n, const char* format) {
  char name[32];
  std::snprintf(name, sizeof name, format, stem, n);
  return name;
}

}  // namespace

void addBossPictures(PictureBook& book) {
  for (int n = 1; n <= 4; ++n) {
    book.push_back(
        {numbered("neko", n, "%s%d.png"), 256, 256, placeholder(0, 0, 256, 256, pal::orange)});
  }
  for (int n = 1; n <= 9; ++n) {
    book.push_back(
        {numbered("miko", n, "%s%02d.png"), 64, 64, placeholder(10, 20, 42, 44, pal::red)});
  }
  for (int n = 1; n <= 9; ++n) {
    book.push_back(
        {numbered("miko_b", n, "%s%02d.png"), 64, 64, placeholder(10, 20, 42, 44, pal::sky)});
  }
  for (int n : {1, 2, 3, 4, 5, 6, 9}) {
    book.push_back(
        {numbered("oil", n, "%s%d.png"), 64, 128, placeholder(0, 15, 64, 50, pal::plum)});
  }
}
