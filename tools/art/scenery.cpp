/*
 * Backdrop helpers, each painting one piece of scenery onto the caller's canvas at a given place
 * and size. Crystal, home and tree draw on a scratch canvas the size of the target, outline it in
 * ink and paste it at 0, 0, so the outline traces only the new shape and not what the canvas
 * already holds.
 */
#include "art/scenery.h"

#include <cmath>

#include "art/paint_kit.h"

void sun(Canvas& c, double x, double y, double r) {
  c.fillCircle(x, y, r + 10, pal::glowYellow);
  c.fillCircle(x, y, r, pal::yellow);
  c.fillCircle(x - r * 0.2, y - r * 0.2, r * 0.7, pal::cream);
}

void cloud(Canvas& c, double x, double y, double size, std::uint32_t light, std::uint32_t shade) {
  Canvas puff(c.width(), c.height());
  // Each bump is x offset, y offset and radius in units of size; at size 1.2 the largest bump has
  // radius 33.6.
  const double bumps[][3] = {{-40, 6, 18}, {-18, -6, 24}, {10, -12, 28}, {38, -2, 22}, {56, 8, 14}};
  for (const auto& b : bumps) puff.fillCircle(x + b[0] * size, y + b[1] * size, b[2] * size, shade);
  puff.fillRect(static_cast<int>(x - 40 * size), static_cast<int>(y + 2 * size),
                static_cast<int>(96 * size), static_cast<int>(18 * size), shade);
  for (const auto& b : bumps) {
    puff.fillCircle(x + b[0] * size - 3 * size, y + b[1] * size - 4 * size, b[2] * size * 0.8,
                    light);
  }
  c.paste(puff, 0, 0);
}

void hills(Canvas& c, int base, double height, double frequency, double phase,
           std::uint32_t colour) {
  for (int x = 0; x < c.width(); ++x) {
    // The first sine swells between base and base minus height, and the second, 2.7 times as fast
    // and 0.3 as tall, roughens it, so the top lies between 0.3 height below base and 1.3 height
    // above it; each column is then filled down to the canvas bottom.
    const double top = base - height * (0.5 + 0.5 * std::sin(x * frequency + phase)) -
                       height * 0.3 * std::sin(x * frequency * 2.7 + phase * 1.3);
    for (int y = static_cast<int>(top); y < c.height(); ++y) c.put(x, y, colour);
  }
}

void bird(Canvas& c, int x, int y) {
  c.line(x - 4, y - 2, x, y, pal::navy);
  c.line(x, y, x + 4, y - 2, pal::navy);
}

void rockBand(Canvas& c, bool fromTop, int depth, std::uint32_t colour, int seed) {
  for (int x = 0; x < c.width(); ++x) {
    // The absolute sine makes sharp-bottomed spikes up to 0.9 depth, the slow sine adds or removes
    // up to 0.4 depth, and 0.3 depth is added to both, so a column reaches from nothing up to 1.6
    // depth, e.g. up to 112 pixels for depth 70.
    const double spikes = std::abs(std::sin(x * 0.07 + seed)) * depth * 0.9 +
                          std::sin(x * 0.013 + seed * 2) * depth * 0.4 + depth * 0.3;
    const int reach = static_cast<int>(std::max(0.0, spikes));
    for (int k = 0; k < reach; ++k) c.put(x, fromTop ? k : c.height() - 1 - k, colour);
  }
}

void crystal(Canvas& c, int x, int y, int size, std::uint32_t colour) {
  const double reach = size * 2.2;
  // A dithered glow out to 2.2 times size (22 pixels for size 10), whose pixel density falls from
  // 0.45 at the centre to nothing at its rim.
  for (int j = static_cast<int>(y - reach); j <= y + reach; ++j) {
    for (int i = static_cast<int>(x - reach); i <= x + reach; ++i) {
      const double d = std::hypot(i + 0.5 - x, j + 0.5 - y);
      if (d < reach && ditherThreshold(i, j) < 0.45 * (1 - d / reach)) c.put(i, j, colour);
    }
  }
  Canvas f(c.width(), c.height());
  f.fillPolygon({{x - size * 0.5, y + 0.0},
                 {x + 0.0, y - size * 1.2},
                 {x + size * 0.5, y + 0.0},
                 {x + 0.0, y + size * 1.2}},
                colour);
  f.fillPolygon({{x - size * 0.2, y + 0.0}, {x + 0.0, y - size * 0.8}, {x + size * 0.15, y + 0.0}},
                pal::white);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
}

void stars(Canvas& c, int x, int y, int w, int h, int count) {
  for (int k = 0; k < count; ++k) {
    // Positions follow fixed formulas in k wrapped by w and h, so the same arguments always give
    // the same sky; every ninth star, from k 0, is a cream twinkle.
    const int sx = x + (k * 173 + k * k * 7) % w, sy = y + (k * 97 + k * k * 3) % h;
    if (k % 9 == 0) {
      twinkle(c, sx, sy, 2, pal::cream);
    } else {
      c.set(sx, sy, k % 2 ? pal::white : pal::paleSky);
    }
  }
}

void crescent(Canvas& c, double x, double y, double r) {
  c.fillCircle(x, y, r + 8, pal::glowYellow);
  for (int j = static_cast<int>(y - r); j <= y + r; ++j) {
    for (int i = static_cast<int>(x - r); i <= x + r; ++i) {
      const double a = std::hypot(i + 0.5 - x, j + 0.5 - y);
      // A pixel is kept inside the disc of radius r but outside a second disc of radius 0.85 r,
      // shifted 0.45 r right and 0.25 r up; pixels within 2 of the outer edge form the yellow rim.
      const double b = std::hypot(i + 0.5 - x - r * 0.45, j + 0.5 - y + r * 0.25);
      if (a <= r && b > r * 0.85) c.set(i, j, a > r - 2 ? pal::yellow : pal::cream);
    }
  }
}

void tower(Canvas& c, int x, int top, int width, std::uint32_t colour) {
  c.fillRect(x - width / 2, top, width, c.height() - top, colour);
  c.fillPolygon(
      {{x - width * 0.7, top + 0.0}, {x + 0.0, top - width * 1.1}, {x + width * 0.7, top + 0.0}},
      colour);
  for (int y = top + 20; y < c.height() - 40; y += 46) {
    c.fillRect(x - 4, y, 8, 12, pal::gold);
  }
}

void home(Canvas& c, int x, int ground, int size, bool lit) {
  Canvas f(c.width(), c.height());
  // The walls are twice as wide as tall, e.g. 96 x 48 for size 48, with the roof ellipse sitting
  // on their top edge.
  const int w = size * 2, h = size;
  f.fillRect(x - w / 2, ground - h, w, h, pal::beige);
  f.fillEllipse(x, ground - h, w / 2 + size * 0.15, size * 0.6, pal::red);
  f.fillRect(x - w / 2 - static_cast<int>(size * 0.15), ground - h,
             w + static_cast<int>(size * 0.3), static_cast<int>(size * 0.1) + 1, pal::wine);
  f.fillRect(x + w / 4, ground - h - size, size / 5, size / 2, pal::slate);
  f.fillRect(x - w / 3, ground - h * 2 / 3, size / 2, size / 2, lit ? pal::yellow : pal::navy);
  f.fillRect(x + w / 8, ground - h * 3 / 4, size / 2, h * 3 / 4, pal::brown);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
}

void tree(Canvas& c, int x, int ground, int size) {
  Canvas f(c.width(), c.height());
  f.fillRect(x - size / 8, ground - size, size / 4, size, pal::brown);
  f.fillCircle(x, ground - size * 1.2, size * 0.55, pal::green);
  f.fillCircle(x - size * 0.35, ground - size * 0.95, size * 0.4, pal::green);
  f.fillCircle(x + size * 0.35, ground - size * 0.95, size * 0.4, pal::green);
  f.fillCircle(x - size * 0.15, ground - size * 1.35, size * 0.25, pal::lime);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
}
