#include "art/paint_kit.h"
#include "art/palette.h"

// The program's icon for the desktop's menus, in the standard sizes: the machine's head on a
// round night-sky badge. Each size is painted pixel for pixel at 16, 24 or 32 and blown up by
// whole numbers from there, so it stays crisp pixel art.

namespace {

// A night-sky disc with an ink rim and a paler upper half, filling a canvas of `size`.
void badge(Canvas& c, int size) {
  const double middle = size / 2.0;
  const double radius = size / 2.0 - 0.5;
  c.fillCircle(middle, middle, radius, pal::ink);
  c.fillCircle(middle, middle, radius - 1, pal::royal);
  Canvas lower(size, size);
  lower.fillCircle(middle, middle, radius - 1, pal::navy);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (y >= size / 2 + 1 && lower.opaqueAt(x, y)) c.set(x, y, lower.at(x, y));
    }
  }
}

// The head of the machine, outlined as one figure, with its top-left at (x, y).
void head(Canvas& c, const Studio& s, bool small, int x, int y) {
  Canvas f(c.width(), c.height());
  if (small) {
    stamp(f, s, "icon head small", x, y);
  } else {
    stamp(f, s, "meca antenna", x + 7, y);
    stamp(f, s, "meca body", x, y + 4);
  }
  f.outline(pal::ink);
  c.paste(f, 0, 0);
}

// A small four-pointed star on the sky: a white heart with cream arms of length r.
void star(Canvas& c, int x, int y, int r) {
  c.line(x - r, y, x + r, y, pal::cream);
  c.line(x, y - r, x, y + r, pal::cream);
  c.set(x, y, pal::white);
}

Canvas paintedAt(const Studio& s, int size) {
  Canvas c(size, size);
  badge(c, size);
  if (size == 16) {
    head(c, s, true, 2, 3);
  } else {
    // The head is 20 x 21 pixels: centred, a little low so the antenna has room.
    head(c, s, false, (size - 20) / 2, (size - 21) / 2 + 1);
  }
  star(c, size / 5, size / 5, size / 16);
  return c;
}

// Which size to paint and how much to blow it up for each icon size.
struct IconSize {
  int size;
  int painted;
  int scale;
};
constexpr IconSize kIconSizes[] = {
    {16, 16, 1}, {22, 24, 1}, {24, 24, 1},  {32, 32, 1},
    {48, 24, 2}, {64, 32, 2}, {128, 32, 4}, {256, 32, 8},
};

Painter icon(IconSize is) {
  return [is](Canvas& c, const Studio& s) {
    const Canvas painted = paintedAt(s, is.painted);
    // 22 is the 24 icon with its outermost ring of pixels trimmed.
    const int offset = (is.painted * is.scale - is.size) / 2;
    c.paste(painted, -offset, -offset, false, is.scale);
  };
}

}  // namespace

void addIconPictures(PictureBook& book) {
  for (const IconSize& is : kIconSizes) {
    book.push_back({"icon-" + std::to_string(is.size) + ".png", is.size, is.size, icon(is)});
  }
}
