#include <cmath>

#include "art/paint_kit.h"
#include "art/palette.h"
#include "art/scenery.h"

// Backdrops are full-screen pictures that stay still while the map scrolls over them; the
// walls are drawn on top, one Wall1 block per cell.

namespace {

// A brick block that tiles: two courses of bricks, lit from above, quiet enough to fill
// whole towers of cells without buzzing.
void wall(Canvas& c, const Studio&) {
  // Dark mortar: the red digits of the last minute still show where walls rise under them.
  c.fillRect(0, 0, 32, 32, pal::shadow);
  const auto brick = [&](int x, int y, int w) {
    c.fillRect(x, y, w - 1, 15, pal::tan);
    c.fillRect(x, y, w - 1, 1, pal::beige);
    c.fillRect(x, y + 13, w - 1, 2, pal::rust);
  };
  brick(0, 0, 16);
  brick(16, 0, 16);
  brick(-8, 16, 16);
  brick(8, 16, 16);
  brick(24, 16, 16);
}

void skyStage(Canvas& c, const Studio&) {
  c.gradient(0, 0, 640, 480, {pal::blue, pal::sky, pal::sky, pal::paleSky});
  // The top 64 rows hold the gauges, the time and the score: nothing bright goes under them.
  sun(c, 520, 160, 40);
  cloud(c, 150, 150, 1.2);
  cloud(c, 370, 120, 0.8);
  cloud(c, 560, 230, 1.1);
  cloud(c, 250, 260, 0.7);
  hills(c, 360, 40, 0.012, 1.0, pal::paleSky);
  hills(c, 400, 30, 0.02, 2.0, pal::sky);
  hills(c, 430, 24, 0.03, 0.5, pal::teal);
  c.fillRect(0, 452, 640, 28, pal::deepTeal);
  for (int k = 0; k < 7; ++k) bird(c, 180 + k * 53 % 260, 170 + (k * 37) % 60);
}

void caveStage(Canvas& c, const Studio&) {
  // The ceiling stays dark: the time, the score and the gauges sit on it.
  c.gradient(0, 0, 640, 480, {pal::ink, pal::navy, pal::shadow, pal::ink});
  rockBand(c, true, 60, pal::navy, 1);
  rockBand(c, false, 70, pal::shadow, 2);
  rockBand(c, true, 30, pal::shadow, 3);
  rockBand(c, false, 36, pal::slate, 4);
  for (int k = 0; k < 9; ++k) {
    const int x = 30 + (k * 151) % 600, y = 120 + (k * 97) % 260;
    crystal(c, x, y, 8 + k % 3 * 4, k % 3 == 0 ? pal::teal : k % 3 == 1 ? pal::lavender : pal::sky);
  }
  for (int k = 0; k < 40; ++k)
    c.fillCircle((k * 211) % 640, 80 + (k * 71) % 360, 1, pal::glowYellow);
}

void towerStage(Canvas& c, const Studio&) {
  // Nothing shines in the top 64 rows, under the time, the score and the gauges.
  c.gradient(0, 0, 640, 480, {pal::navy, pal::navy, pal::plum, pal::violet, pal::magenta});
  stars(c, 0, 72, 640, 228, 90);
  crescent(c, 480, 128, 44);
  // Distant towers standing in a sea of clouds far below.
  tower(c, 90, 150, 56, pal::shadow);
  tower(c, 560, 210, 44, pal::shadow);
  tower(c, 300, 250, 36, pal::plum);
  for (int k = 0; k < 8; ++k) cloud(c, k * 90, 440 - (k % 2) * 16, 1.1, pal::lavender, pal::violet);
  c.fillRect(0, 452, 640, 28, pal::lavender);
}

void arena(Canvas& c, const Studio&) {
  // Plain dark sky in the top rows, under the time, the score and the gauges.
  c.gradient(0, 0, 640, 480, {pal::ink, pal::ink, pal::wine, pal::red, pal::orange});
  // A great setting sun behind the fight, striped by haze.
  c.fillCircle(320, 300, 170, pal::yellow);
  c.fillCircle(320, 300, 150, pal::orange);
  for (int k = 0; k < 7; ++k) c.fillRect(150, 220 + k * 22 + k * k, 340, 4 + k, pal::red);
  hills(c, 360, 50, 0.015, 0.3, pal::wine);
  hills(c, 400, 30, 0.03, 1.4, pal::ink);
  for (const int x : {40, 600}) {
    c.fillRect(x - 18, 60, 36, 420, pal::ink);
    c.fillRect(x - 26, 60, 52, 14, pal::ink);
    c.fillRect(x - 12, 80, 4, 380, pal::wine);
  }
  stars(c, 0, 72, 640, 90, 30);
}

// The title map has a floor, side walls from row 8 and two ledges (rows 10 and 11); the start
// sign walks no higher than 44 pixels above the upper ledge, so the words keep to the sky above.
void title(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::royal, pal::blue, pal::sky, pal::paleSky});
  cloud(c, 90, 330, 1.1);
  cloud(c, 540, 330, 0.9);
  hills(c, 390, 36, 0.014, 0.4, pal::paleSky);
  hills(c, 420, 26, 0.024, 1.7, pal::teal);
  c.fillRect(0, 440, 640, 40, pal::deepTeal);
  logo(c, s, "ZELVO", 320, 20, 10);
  s.font.drawCentred(c, "A LITTLE MACHINE'S LONG WAY HOME", 320, 116, pal::white, pal::ink, 2);
  // How to play, on a card. The bottles at the top left are the gauges: milk for life, coffee
  // for the special attack's charge.
  c.fillRect(56, 138, 528, 126, pal::veil);
  s.font.drawCentred(c, "STRIKE THE SIGN TO START!", 320, 144, pal::yellow, pal::ink, 2);
  s.font.drawCentred(c, "ARROWS WALK   Z JUMP   X ATTACK", 320, 168, pal::white, pal::ink, 2);
  s.font.drawCentred(c, "HOLD C TO DASH   V SWITCH WEAPON", 320, 192, pal::white, pal::ink, 2);
  s.font.drawCentred(c, "MILK BOTTLE: LIFE   COFFEE: CHARGE", 320, 216, pal::white, pal::ink, 2);
  s.font.drawCentred(c, "COFFEE FULL? HOLD C + V: SPECIAL", 320, 240, pal::cream, pal::ink, 2);
}

Painter painter(void (*paint)(Canvas&, const Studio&)) {
  return paint;
}

}  // namespace

void addScenePictures(PictureBook& book) {
  book.push_back({"title.png", 640, 480, painter(title)});
  book.push_back({"haikei1.png", 640, 480, painter(skyStage)});
  book.push_back({"haikei4.png", 640, 480, painter(caveStage)});
  book.push_back({"haikei2.png", 640, 480, painter(towerStage)});
  book.push_back({"haikei3.png", 640, 480, painter(arena)});
  book.push_back({"Wall1.png", 32, 32, painter(wall)});
}
