#include "art/paint_kit.h"

#include "art/palette.h"

void shadedBall(Canvas& c, double cx, double cy, double r, std::uint32_t dark, std::uint32_t body,
                std::uint32_t light) {
  c.fillCircle(cx, cy, r, dark);
  c.fillCircle(cx - r * 0.15, cy - r * 0.15, r * 0.82, body);
  c.fillCircle(cx - r * 0.4, cy - r * 0.4, r * 0.28, light);
}

void stamp(Canvas& c, const Studio& studio, const std::string& grid, int x, int y, bool mirror,
           int scale) {
  c.paste(studio.art.grid(grid), x, y, mirror, scale);
}

void twinkle(Canvas& c, int cx, int cy, int r, std::uint32_t colour) {
  c.line(cx - r, cy, cx + r, cy, colour);
  c.line(cx, cy - r, cx, cy + r, colour);
  c.set(cx - 1, cy - 1, colour);
  c.set(cx + 1, cy - 1, colour);
  c.set(cx - 1, cy + 1, colour);
  c.set(cx + 1, cy + 1, colour);
}

void blob(Canvas& c, int x, int y, int w, int h, std::uint32_t fill) {
  Canvas shape(c.width(), c.height());
  shape.fillEllipse(x + w / 2.0, y + h / 2.0, w / 2.0 - 1, h / 2.0 - 1, fill);
  shape.outline(pal::ink);
  c.paste(shape, 0, 0);
}
