#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

// The machine's 20 x 32 collision box lies at columns 14..33 of its 64 x 64 picture when
// facing right and at 12..31 when drawn mirrored, rows 32..63 in both.
void machine(Canvas& c, const Studio&) {
  blob(c, 12, 32, 22, 32, pal::steelLight);
}

}  // namespace

void addPlayerPictures(PictureBook& book) {
  for (const char* file : {"meca_s.png", "meca_w1.png", "meca_w2.png", "meca_d1.png", "meca_a1.png",
                           "meca_a2.png", "meca_a3.png", "meca_ad.png", "meca_damage.png",
                           "meca_deth1.png", "meca_deth2.png", "meca_deth3.png"}) {
    book.push_back({file, 64, 64, machine});
  }
  for (int level = 0; level <= 5; ++level) {
    book.push_back({"milk" + std::to_string(level) + ".png", 32, 64,
                    [](Canvas& c, const Studio&) { blob(c, 4, 8, 24, 52, pal::white); }});
  }
  for (int level = 1; level <= 5; ++level) {
    book.push_back({"kofe" + std::to_string(level) + ".png", 32, 64,
                    [](Canvas& c, const Studio&) { blob(c, 4, 8, 24, 52, pal::tan); }});
  }
  book.push_back(
      {"weapon1.png", 32, 32, [](Canvas& c, const Studio&) { blob(c, 2, 2, 28, 28, pal::sky); }});
  book.push_back({"weapon2.png", 32, 32,
                  [](Canvas& c, const Studio&) { blob(c, 2, 2, 28, 28, pal::orange); }});
}
