#include <cmath>

#include "art/paint_kit.h"
#include "art/palette.h"
#include "art/scenery.h"

// The head-up display is tinted by the game (red for the last minute, yellow on the result
// screens), so its letters and digits are white with an ink rim: a tint colours them and
// leaves the rim dark.

namespace {

Painter label(std::string text) {
  return [text](Canvas& c, const Studio& s) {
    Canvas letters(c.width(), c.height());
    s.font.drawCentred(letters, text, c.width() / 2, (c.height() - PixelFont::kHeight * 2) / 2 + 1,
                       pal::white, pal::ink, 2);
    // A darker lower half gives the white letters some body without leaving the tint.
    for (int y = c.height() / 2 + 1; y < c.height(); ++y) {
      for (int x = 0; x < c.width(); ++x) {
        if (letters.at(x, y) == pal::white) letters.set(x, y, pal::silver);
      }
    }
    c.paste(letters, 0, 0);
  };
}

Painter digit(int d) {
  return [d](Canvas& c, const Studio& s) {
    Canvas glyph(32, 32);
    s.font.draw(glyph, std::to_string(d), 0, 0, pal::white, 3);
    const int w = s.font.width(std::to_string(d), 3);
    Canvas placed(32, 32);
    placed.paste(glyph, (32 - w) / 2, 5);
    // Silver only inside the strokes: their white edges stay bright when the last minute
    // tints the digits red.
    const Canvas white = placed;
    for (int y = 17; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const bool inside = white.opaqueAt(x - 1, y) && white.opaqueAt(x + 1, y) &&
                            white.opaqueAt(x, y - 1) && white.opaqueAt(x, y + 1);
        if (inside) placed.set(x, y, pal::silver);
      }
    }
    placed.outline(pal::ink);
    c.paste(placed, 0, 0);
  };
}

// The eye-catch: four panels that close over the screen. Painted as one 640 x 480 picture,
// cut in quarters and each quarter stretched to 512 x 256, which the game draws at 320 x 240.
Canvas eyeCatch(const Studio& s) {
  Canvas c(640, 480);
  c.fillRect(0, 0, 640, 480, pal::navy);
  for (int x = -480; x < 640; x += 40) {
    c.fillPolygon({{x + 0.0, 480}, {x + 20.0, 480}, {x + 500.0, 0}, {x + 480.0, 0}}, pal::royal);
  }
  for (int k = 0; k < 40; ++k) {
    twinkle(c, (k * 137) % 640, (k * 89) % 480, k % 3 + 1, k % 2 ? pal::paleSky : pal::cream);
  }
  c.fillCircle(320, 200, 118, pal::ink);
  c.fillCircle(320, 200, 114, pal::yellow);
  Canvas sky(640, 480);
  sky.gradient(214, 94, 212, 212, {pal::paleSky, pal::sky, pal::blue});
  for (int y = 94; y < 306; ++y) {
    for (int x = 214; x < 426; ++x) {
      if (std::hypot(x + 0.5 - 320, y + 0.5 - 200) <= 106) c.set(x, y, sky.at(x, y));
    }
  }
  cloud(c, 270, 262, 0.6);
  cloud(c, 380, 250, 0.5);
  c.paste(machineFigure(s, "walk1", 4), 320 - 60, 292 - 132);
  logo(c, s, "ZELVO", 320, 340, 8);
  return c;
}

Painter panel(int quarter) {
  return [quarter](Canvas& c, const Studio& s) {
    const Canvas whole = eyeCatch(s);
    Canvas part(320, 240);
    const int ox = quarter % 2 ? 320 : 0, oy = quarter / 2 ? 240 : 0;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) part.set(x, y, whole.at(ox + x, oy + y));
    }
    c.paste(resized(part, 512, 256), 0, 0);
  };
}

}  // namespace

void addDisplayPictures(PictureBook& book) {
  // Hit boxes are shown by drawing a corner of this in a see-through colour.
  book.push_back({"Hit.png", 256, 256,
                  [](Canvas& c, const Studio&) { c.fillRect(0, 0, 256, 256, pal::white); }});
  book.push_back({"time.png", 64, 32, label("TIME")});
  book.push_back({"score.png", 64, 32, label("SCORE")});
  // The game lays this label over every ending picture and the game over, but reads a press
  // only on the last picture and the game over: those two paint the prompt themselves.
  book.push_back({"score2.png", 256, 32, [](Canvas&, const Studio&) {}});
  for (int d = 0; d <= 9; ++d)
    book.push_back({"count" + std::to_string(d) + ".png", 32, 32, digit(d)});
  for (int n = 1; n <= 4; ++n) {
    book.push_back({"change" + std::to_string(n) + ".png", 512, 256, panel(n - 1)});
  }
}
