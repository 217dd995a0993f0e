#include <cmath>

#include "art/paint_kit.h"
#include "art/palette.h"
#include "art/scenery.h"

// The ending: ten pictures that flip by like a picture book, the little machine's journey
// home, and the game-over picture. The result display lies over them (score at the top
// middle, a prompt at y 352, or y 300 on the game over), so the story stands on a ground
// line above the prompt and leaves the top middle to the score.

namespace {

// Only the four game buttons move on from these pictures; the arrows and Escape do not.
constexpr const char* kGoOn = "PRESS Z, X, C OR V";

constexpr int kGround = 336;

void machine(Canvas& c, const Studio& s, int x, int ground, int scale, const char* legs = "stand",
             bool faceLeft = false) {
  c.paste(machineFigure(s, legs, scale, faceLeft), x - 15 * scale, ground - 33 * scale);
}

void maker(Canvas& c, const Studio& s, int x, int ground, int scale) {
  Canvas big(14 * scale + 2, 20 * scale + 2);
  big.paste(s.art.grid("maker"), 1, 1, false, scale);
  big.outline(pal::ink);
  c.paste(big, x - 7 * scale - 1, ground - 20 * scale - 1);
}

void heart(Canvas& c, const Studio& s, int x, int y, int scale) {
  Canvas big(7 * scale + 2, 6 * scale + 2);
  big.paste(s.art.grid("heart"), 1, 1, false, scale);
  big.outline(pal::ink);
  c.paste(big, x, y);
}

void ground(Canvas& c, int top, std::uint32_t colour, std::uint32_t edge) {
  c.fillRect(0, top, 640, 480 - top, colour);
  c.fillRect(0, top, 640, 4, edge);
}

// 1: the last boss is gone; the machine stands in the quiet arena.
void victory(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::wine, pal::red, pal::orange, pal::yellow});
  c.fillCircle(320, 280, 150, pal::glowYellow);
  ground(c, kGround, pal::ink, pal::wine);
  machine(c, s, 320, kGround + 2, 4);
  for (int k = 0; k < 9; ++k) twinkle(c, 120 + k * 50, 110 + (k * 53) % 150, 3 + k % 3, pal::white);
}

// 2: far away, on a hill at sunset, a little house: home.
void farAway(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::plum, pal::magenta, pal::orange, pal::yellow});
  sun(c, 470, 250, 40);
  hills(c, 280, 40, 0.01, 2.2, pal::wine);
  home(c, 480, 250, 14, true);
  hills(c, kGround + 10, 16, 0.02, 0.6, pal::ink);
  c.fillRect(0, kGround + 10, 640, 480, pal::ink);
  machine(c, s, 150, kGround + 8, 3);
  s.font.drawOutlined(c, "...HOME!", 196, 200, pal::white, pal::ink, 2);
}

// 3: across the sky islands by day.
void skyWalk(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::blue, pal::sky, pal::paleSky});
  cloud(c, 120, 130, 1.2);
  cloud(c, 500, 100, 0.9);
  c.fillEllipse(320, kGround + 4, 260, 40, pal::green);
  c.fillEllipse(320, kGround + 34, 240, 60, pal::brown);
  c.fillEllipse(320, kGround + 4, 260, 10, pal::lime);
  tree(c, 170, kGround - 6, 40);
  machine(c, s, 380, kGround + 2, 3, "walk1");
  cloud(c, 560, 440, 0.8);
}

// 4: through the crystal cave.
void caveWalk(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::ink, pal::navy, pal::shadow});
  rockBand(c, true, 70, pal::shadow, 5);
  for (int k = 0; k < 7; ++k)
    crystal(c, 60 + k * 90, 150 + (k * 61) % 140, 10, k % 2 ? pal::teal : pal::lavender);
  ground(c, kGround, pal::shadow, pal::slate);
  machine(c, s, 300, kGround + 2, 3, "walk2");
}

// 5: up the tower under the moon.
void towerClimb(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::navy, pal::plum, pal::violet});
  stars(c, 0, 0, 640, 300, 70);
  crescent(c, 520, 100, 40);
  c.fillRect(220, 120, 200, 360, pal::shadow);
  for (int y = 140; y < 480; y += 40) c.fillRect(240, y, 160, 6, pal::slate);
  machine(c, s, 320, 318, 3, "walk1");
  cloud(c, 80, 440, 1.0, pal::lavender, pal::violet);
  cloud(c, 600, 450, 1.0, pal::lavender, pal::violet);
}

// 6: over the clouds at dawn.
void dawn(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::royal, pal::pink, pal::blush, pal::cream});
  sun(c, 320, 260, 60);
  for (int k = 0; k < 8; ++k) cloud(c, k * 90, kGround + (k % 2) * 12, 1.2, pal::white, pal::blush);
  c.fillRect(0, kGround + 10, 640, 480, pal::white);
  machine(c, s, 210, kGround - 8, 3, "dash");
}

// 7: the hill, the tree and the house, close now.
void hillTop(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::sky, pal::paleSky});
  cloud(c, 140, 100, 1.0);
  hills(c, kGround - 10, 30, 0.01, 1.0, pal::green);
  c.fillRect(0, kGround, 640, 480, pal::green);
  tree(c, 560, kGround - 10, 60);
  home(c, 420, kGround, 48, true);
  machine(c, s, 170, kGround + 2, 3, "walk2");
}

// 8: the door opens and its maker runs out.
void reunion(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::sky, pal::paleSky});
  c.fillRect(0, kGround, 640, 480, pal::green);
  home(c, 500, kGround, 56, true);
  maker(c, s, 390, kGround + 2, 4);
  machine(c, s, 250, kGround + 2, 3, "stand");
  twinkle(c, 320, 190, 5, pal::yellow);
}

// 9: a hug.
void hug(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::blush, pal::pink, pal::blush});
  for (int k = 0; k < 12; ++k) twinkle(c, 40 + (k * 113) % 560, 80 + (k * 71) % 200, 3, pal::white);
  c.fillRect(0, kGround, 640, 480, pal::green);
  maker(c, s, 352, kGround + 2, 5);
  machine(c, s, 282, kGround + 2, 3, "stand");
  heart(c, s, 296, 110, 6);
  heart(c, s, 200, 150, 3);
  heart(c, s, 420, 140, 3);
}

// 10: home at night, recharging with a bottle of coffee milk. The end.
void theEnd(Canvas& c, const Studio& s) {
  c.fillRect(0, 0, 640, 480, pal::brown);
  c.fillRect(0, 0, 640, kGround - 40, pal::tan);
  for (int x = 0; x < 640; x += 40) c.fillRect(x, 0, 2, kGround - 40, pal::brown);
  c.fillRect(0, kGround - 40, 640, 520 - kGround, pal::darkBrown);
  // The window and the night outside.
  c.fillRect(430, 60, 150, 120, pal::ink);
  c.fillRect(436, 66, 138, 108, pal::navy);
  stars(c, 436, 66, 138, 108, 18);
  crescent(c, 540, 100, 16);
  c.fillRect(503, 66, 4, 108, pal::ink);
  // A soft rug and the sleeping machine, a bottle beside it.
  c.fillEllipse(320, kGround - 10, 200, 20, pal::red);
  c.fillEllipse(320, kGround - 12, 182, 14, pal::pink);
  machine(c, s, 300, kGround - 10, 3);
  for (int k = 0; k < 3; ++k)
    s.font.drawOutlined(c, "z", 360 + k * 14, 200 - k * 18, pal::white, pal::ink, 2 + k / 2);
  Canvas bottle(40, 80);
  bottle.fillRect(14, 4, 12, 6, pal::orange);
  bottle.fillRect(15, 10, 10, 12, pal::tan);
  bottle.fillPolygon({{15, 22}, {25, 22}, {33, 34}, {7, 34}}, pal::tan);
  bottle.fillRect(7, 34, 26, 40, pal::tan);
  bottle.fillRect(10, 38, 3, 30, pal::beige);
  bottle.outline(pal::ink);
  c.paste(bottle, 400, kGround - 88);
  logo(c, s, "THE END", 250, 90, 6);
  s.font.drawCentred(c, kGoOn, 320, 392, pal::yellow, pal::ink, 2);
  s.font.drawCentred(c, "THANK YOU FOR PLAYING", 320, 446, pal::white, pal::ink, 2);
}

void gameOver(Canvas& c, const Studio& s) {
  c.gradient(0, 0, 640, 480, {pal::ink, pal::navy, pal::shadow});
  for (int k = 0; k < 60; ++k) {
    const int x = (k * 97) % 640, y = (k * 151) % 440;
    c.line(x, y, x - 6, y + 18, pal::slate);
  }
  ground(c, 420, pal::ink, pal::slate);
  Canvas wreck(90, 102);
  machine(wreck, s, 45, 100, 3);
  wreck.recolour(pal::white, pal::silver);
  wreck.recolour(pal::steelLight, pal::steel);
  wreck.recolour(pal::yellow, pal::grey);
  wreck.recolour(pal::cream, pal::grey);
  // Lying on its side.
  Canvas lying(102, 90);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 102; ++x) lying.set(x, y, wreck.at(y, 101 - x));
  }
  c.paste(lying, 270, 334);
  c.fillCircle(370, 360, 12, pal::glowWhite);
  c.fillCircle(384, 338, 9, pal::glowWhite);
  logo(c, s, "GAME OVER", 320, 140, 7, {pal::blush, pal::pink, pal::red});
  s.font.drawCentred(c, kGoOn, 320, 300, pal::white, pal::ink, 2);
}

Painter painter(void (*paint)(Canvas&, const Studio&)) {
  return paint;
}

}  // namespace

void addStoryPictures(PictureBook& book) {
  void (*const pages[])(Canvas&, const Studio&) = {victory, farAway, skyWalk, caveWalk, towerClimb,
                                                   dawn,    hillTop, reunion, hug,      theEnd};
  for (int n = 0; n < 10; ++n) {
    book.push_back({"end" + std::to_string(n + 1) + ".png", 640, 480, painter(pages[n])});
  }
  book.push_back({"gameover.png", 640, 480, painter(gameOver)});
}
