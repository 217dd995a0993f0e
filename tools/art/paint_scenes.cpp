#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

Painter backdrop(std::vector<std::uint32_t> stops) {
  return [stops](Canvas& c, const Studio&) { c.gradient(0, 0, c.width(), c.height(), stops); };
}

}  // namespace

void addScenePictures(PictureBook& book) {
  book.push_back({"title.png", 640, 480, backdrop({pal::royal, pal::blue, pal::sky})});
  book.push_back({"haikei1.png", 640, 480, backdrop({pal::blue, pal::sky, pal::paleSky})});
  book.push_back({"haikei2.png", 640, 480, backdrop({pal::navy, pal::plum, pal::violet})});
  book.push_back({"haikei3.png", 640, 480, backdrop({pal::ink, pal::wine, pal::rust})});
  book.push_back({"haikei4.png", 640, 480, backdrop({pal::ink, pal::shadow, pal::slate})});
  book.push_back({"Wall1.png", 32, 32, [](Canvas& c, const Studio&) {
                    c.fillRect(0, 0, 32, 32, pal::steelDark);
                    c.fillRect(1, 1, 30, 30, pal::steel);
                  }});
}
