#include <cmath>

#include "art/paint_kit.h"
#include "art/palette.h"

// Projectiles are drawn with their picture's top-left on their collision box, so each
// picture is exactly the box. Bullets are bright with an ink rim and a white heart, so that
// they read against every backdrop.

namespace {

constexpr double kPi = 3.14159265358979;

Painter orb(std::uint32_t rim, std::uint32_t body) {
  return [=](Canvas& c, const Studio&) {
    const double m = c.width() / 2.0, r = m - 1;
    c.fillCircle(m, m, r, pal::ink);
    c.fillCircle(m, m, r - 1, rim);
    c.fillCircle(m, m, r - 2.5, body);
    c.fillCircle(m - r * 0.25, m - r * 0.25, r * 0.35, pal::white);
  };
}

std::vector<Point> star(double cx, double cy, int points, double outer, double inner,
                        double turn = -kPi / 2) {
  std::vector<Point> corners;
  for (int k = 0; k < points * 2; ++k) {
    const double a = turn + k * kPi / points;
    const double r = k % 2 ? inner : outer;
    corners.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return corners;
}

Painter starShot(int points, std::uint32_t body, double inner) {
  return [=](Canvas& c, const Studio&) {
    Canvas f(16, 16);
    f.fillPolygon(star(8, 8, points, 7, inner), body);
    f.fillCircle(8, 8, 2, pal::white);
    f.outline(pal::ink);
    c.paste(f, 0, 0);
  };
}

void diamond(Canvas& c, const Studio&) {
  Canvas f(16, 16);
  f.fillPolygon({{8, 1}, {14, 8}, {8, 15}, {2, 8}}, pal::violet);
  f.fillPolygon({{8, 4}, {11, 8}, {8, 12}, {5, 8}}, pal::lavender);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
  c.set(7, 6, pal::white);
}

void bouncer(Canvas& c, const Studio&) {
  Canvas f(16, 16);
  f.ring(8, 8, 6, 2, pal::yellow);
  f.fillCircle(8, 8, 2, pal::white);
  f.set(5, 5, pal::white);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
}

void blinker(Canvas& c, const Studio&) {
  Canvas f(16, 16);
  f.fillPolygon(star(8, 8, 4, 7.5, 2.5), pal::teal);
  f.fillPolygon(star(8, 8, 4, 4, 1.5), pal::ice);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
}

// The maiden's doubles throw paper charms.
void charm(Canvas& c, const Studio&) {
  Canvas f(16, 16);
  f.fillRect(4, 1, 8, 14, pal::white);
  f.fillRect(6, 3, 4, 1, pal::red);
  f.fillRect(7, 5, 2, 6, pal::red);
  f.fillRect(5, 8, 6, 1, pal::red);
  f.fillRect(4, 13, 8, 2, pal::red);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
}

// The player's shot, flying right: a beam bolt; the second picture flickers brighter. Its
// green body and dark outline keep it apart from the skies, sunsets and caves it crosses.
Painter bolt(bool bright) {
  return [=](Canvas& c, const Studio&) {
    Canvas f(16, 16);
    f.fillEllipse(9, 8, 5.5, 4, pal::green);
    f.fillEllipse(10, 8, 2.5, 1.5, bright ? pal::white : pal::yellow);
    f.outline(pal::ink);
    c.fillPolygon({{0, 6}, {5, 5}, {5, 11}, {0, 10}}, pal::glowYellow);
    c.paste(f, 0, 0);
  };
}

// The frogs' shots: a fat bubble and a spinning seed.
void bubble(Canvas& c, const Studio&) {
  c.fillCircle(16, 16, 14, pal::ink);
  c.fillCircle(16, 16, 13, pal::lime);
  c.fillCircle(16, 16, 10, pal::glowWhite);
  c.fillCircle(16, 16, 9, pal::lime);
  c.fillEllipse(11, 10, 4, 3, pal::white);
  c.set(20, 22, pal::white);
  c.set(21, 21, pal::white);
}

void seed(Canvas& c, const Studio&) {
  Canvas f(32, 32);
  f.fillPolygon({{4, 16}, {16, 8}, {28, 16}, {16, 24}}, pal::teal);
  f.fillPolygon({{16, 4}, {20, 16}, {16, 28}, {12, 16}}, pal::teal);
  f.fillPolygon({{8, 16}, {16, 12}, {24, 16}, {16, 20}}, pal::ice);
  f.fillCircle(16, 16, 2.5, pal::white);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
}

// The maiden's spirit orb.
void spiritOrb(Canvas& c, const Studio&) {
  c.fillCircle(16, 16, 15, pal::glowPink);
  c.fillCircle(16, 16, 11, pal::ink);
  c.fillCircle(16, 16, 10, pal::red);
  c.fillCircle(16, 16, 7, pal::pink);
  c.fillCircle(14, 14, 3.5, pal::white);
}

// Where the maiden will strike: a see-through disc in a ring, with a star at its heart.
void marker(Canvas& c, const Studio&) {
  c.fillCircle(32, 32, 29, pal::glowPink);
  c.ring(32, 32, 31, 1, pal::ink);
  c.ring(32, 32, 30, 2, pal::magenta);
  c.ring(32, 32, 28, 1, pal::ink);
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    c.line(32 + std::cos(a) * 23, 32 + std::sin(a) * 23, 32 + std::cos(a) * 28,
           32 + std::sin(a) * 28, pal::white, 3);
  }
  c.fillPolygon(star(32, 32, 5, 14, 6), pal::pink);
  c.fillCircle(32, 32, 3, pal::white);
}

// Flame wall and pillar: upright and symmetric about their middle, so they read the same
// when the game turns the wall upside down.
void flames(Canvas& c, int height, bool pillar) {
  for (int y = 0; y < height; ++y) {
    const double wave = std::sin(y * 0.35) * 2.5 + std::sin(y * 0.11) * 2;
    const double edge = pillar ? 26 : 22 + wave;
    const double mid = 32 + (pillar ? 0 : wave * 0.5);
    for (int x = 0; x < 64; ++x) {
      const double d = std::abs(x + 0.5 - mid);
      if (d > edge + 4) continue;
      std::uint32_t colour = pal::glowPink;
      if (d <= edge) colour = pal::ink;
      if (d <= edge - 1) colour = pal::magenta;
      if (d <= edge * 0.65) colour = pal::pink;
      if (d <= edge * 0.3) colour = pal::white;
      c.put(x, y, colour);
    }
  }
  for (int k = 0; k < height / 24; ++k) {
    twinkle(c, k % 2 ? 14 : 48, 12 + k * 24, 2, pal::white);
  }
}

// The mother cat's head, grey like her, in a pink halo: her arena's sun is orange and yellow.
void catHead(Canvas& c, const Studio&) {
  Canvas f(64, 64);
  f.fillCircle(32, 30, 4, pal::glowPink);
  f.fillPolygon({{12, 26}, {14, 4}, {28, 16}}, pal::silver);
  f.fillPolygon({{36, 16}, {50, 4}, {52, 26}}, pal::silver);
  f.fillPolygon({{16, 18}, {17, 9}, {24, 15}}, pal::pink);
  f.fillPolygon({{40, 15}, {47, 9}, {48, 18}}, pal::pink);
  f.fillCircle(32, 34, 22, pal::silver);
  f.fillEllipse(32, 44, 12, 8, pal::beige);
  for (int k = -1; k <= 1; ++k) f.line(32 + k * 5, 13, 32 + k * 4, 20, pal::grey, 2);
  for (const double ex : {23.0, 41.0}) {
    f.fillEllipse(ex, 32, 5, 6, pal::lime);
    f.fillEllipse(ex, 32, 1.5, 5, pal::ink);
  }
  f.line(17, 24, 27, 28, pal::ink, 2);
  f.line(47, 24, 37, 28, pal::ink, 2);
  f.fillPolygon({{29, 39}, {35, 39}, {32, 42}}, pal::pink);
  f.fillEllipse(32, 47, 4, 3, pal::wine);
  f.outline(pal::ink);
  c.fillCircle(32, 34, 30, pal::glowPink);
  c.paste(f, 0, 0);
}

void bigOrb(Canvas& c, const Studio& s) {
  c.fillCircle(32, 32, 31, pal::glowSky);
  orb(pal::royal, pal::blue)(c, s);
}

Painter oilDrop(int size) {
  return [=](Canvas& c, const Studio&) {
    Canvas f(size, size);
    const double m = size / 2.0;
    f.fillCircle(m, m + size * 0.12, m * 0.72, pal::plum);
    f.fillPolygon({{m - m * 0.5, m}, {m, 1}, {m + m * 0.5, m}}, pal::plum);
    f.fillCircle(m - m * 0.25, m + size * 0.05, m * 0.22, pal::violet);
    f.set(static_cast<int>(m - m * 0.3), static_cast<int>(m), pal::white);
    f.outline(pal::ink);
    c.paste(f, 0, 0);
  };
}

// The special attack's cut-in: the machine's face in close-up on a striped band.
void cutIn(Canvas& c, const Studio& s) {
  c.fillRect(0, 40, 512, 176, pal::navy);
  for (int x = -176; x < 512; x += 24) {
    c.fillPolygon({{x + 0.0, 216}, {x + 12.0, 216}, {x + 188.0, 40}, {x + 176.0, 40}}, pal::royal);
  }
  c.fillRect(0, 36, 512, 4, pal::yellow);
  c.fillRect(0, 216, 512, 4, pal::yellow);
  Canvas face(512, 256);
  face.paste(s.art.grid("meca body"), 28, 46, false, 5);
  face.paste(s.art.grid("meca antenna"), 63, 26, false, 5);
  face.outline(pal::ink);
  face.outline(pal::ink);
  c.paste(face, 0, 0);
  s.font.drawOutlined(c, "FULL", 200, 70, pal::cream, pal::ink, 6);
  s.font.drawOutlined(c, "CHARGE!", 200, 140, pal::yellow, pal::ink, 6);
  twinkle(c, 150, 80, 8, pal::white);
  twinkle(c, 470, 190, 6, pal::yellow);
}

// Behind the cut-in: lines rushing to the middle of a dark screen (the game fades it to
// half strength).
void cutBackdrop(Canvas& c, const Studio&) {
  c.fillRect(0, 0, 640, 480, pal::ink);
  for (int k = 0; k < 48; ++k) {
    const double a = k * kPi / 24 + (k % 3) * 0.02;
    const double inner = 170 + (k % 4) * 30;
    const double dx = std::cos(a), dy = std::sin(a);
    c.line(320 + dx * inner, 240 + dy * inner, 320 + dx * 420, 240 + dy * 420,
           k % 2 ? pal::navy : pal::plum, 2 + k % 3);
  }
}

// The sweep that follows the cut-in, moving right: a wall of light with its bright front
// at the right; drawn at 320 x 240.
void sweep(Canvas& c, const Studio&) {
  for (int y = 0; y < 256; ++y) {
    const double bow = std::sin(y / 255.0 * kPi) * 70;
    const double front = 440 + bow;
    for (int x = 0; x < 512; ++x) {
      const double d = front - x;
      if (d < 0) continue;
      std::uint32_t colour = 0;
      if (d < 10)
        colour = pal::white;
      else if (d < 26)
        colour = pal::cream;
      else if (d < 60)
        colour = pal::glowYellow;
      else if (d < 160 && ditherThreshold(x, y) < (160 - d) / 140)
        colour = pal::glowWhite;
      if (colour) c.put(x, y, colour);
    }
  }
  for (int k = 0; k < 10; ++k) twinkle(c, 120 + (k * 73) % 300, 20 + (k * 47) % 216, 5, pal::white);
}

Painter painter(void (*paint)(Canvas&, const Studio&)) {
  return paint;
}

}  // namespace

void addShotPictures(PictureBook& book) {
  // The enemies' shots wear a light rim inside their ink, so they show on every ground.
  // The arenas' sun is red, orange and yellow: the bosses' shots keep off those colours.
  book.push_back({"tama1.png", 16, 16, rimmed(orb(pal::magenta, pal::pink))});
  book.push_back({"tama12.png", 16, 16, rimmed(orb(pal::royal, pal::sky))});
  book.push_back({"tama3.png", 16, 16, rimmed(starShot(4, pal::lime, 3))});
  book.push_back({"tama13.png", 16, 16, rimmed(painter(diamond))});
  book.push_back({"tama2.png", 16, 16, rimmed(starShot(5, pal::teal, 3.5))});
  book.push_back(
      {"tama14.png", 16, 16, rimmed(recoloured(painter(bouncer), {{pal::yellow, pal::sky}}))});
  book.push_back({"tama11.png", 16, 16, rimmed(painter(blinker))});
  book.push_back(
      {"tama5.png", 16, 16, rimmed(recoloured(painter(charm), {{pal::red, pal::magenta}}))});
  book.push_back({"d1.png", 16, 16, rimmed(bolt(false))});
  book.push_back({"d2.png", 16, 16, rimmed(bolt(true))});
  book.push_back({"oil8.png", 16, 16, rimmed(oilDrop(16))});
  book.push_back(
      {"hatu2.png", 32, 32, rimmed(recoloured(painter(bubble), {{pal::lime, pal::green}}))});
  book.push_back(
      {"tyun2.png", 32, 32,
       rimmed(recoloured(painter(seed), {{pal::ice, pal::yellow}, {pal::teal, pal::forest}}))});
  book.push_back(
      {"tama4.png", 32, 32, rimmed(recoloured(painter(spiritOrb), {{pal::red, pal::magenta}}))});
  book.push_back({"oil7.png", 32, 32, rimmed(oilDrop(32))});
  book.push_back({"neko5.png", 64, 64, rimmed(painter(catHead))});
  book.push_back({"tama6.png", 64, 64, rimmed(painter(marker))});
  book.push_back({"tama7.png", 64, 64, rimmed(painter(bigOrb))});
  book.push_back(
      {"tama8.png", 64, 128, rimmed([](Canvas& c, const Studio&) { flames(c, 128, false); })});
  book.push_back(
      {"tama9.png", 64, 256, rimmed([](Canvas& c, const Studio&) { flames(c, 256, true); })});
  book.push_back({"cut.png", 512, 256, painter(cutIn)});
  book.push_back({"cutback.png", 640, 480, painter(cutBackdrop)});
  book.push_back({"fruth.png", 512, 256, painter(sweep)});
}
