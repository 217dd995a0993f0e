/*
 * Implements the painting operations of Canvas on a row-major vector of ARGB pixels, where pixel
 * (x, y) sits at index y * width + x. at and set are the raw accessors, both clipped to the
 * picture, and put blends a colour over a pixel through blendOver. fillRect, fillEllipse, ring,
 * arc, fillPolygon, line, gradient and paste all paint through put, so any coordinates outside the
 * picture are dropped there. Shapes test each pixel by its centre (x + 0.5, y + 0.5).
 * ditherThreshold gives gradient its per-pixel cut-off.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Source-over blending with straight alpha. The result alpha is a + b(255 - a)/255, and each
// channel is the alpha-weighted mix of both pixels divided back by that alpha. For example, white
// at a = 128 over opaque black gives outAlpha = 128 + 255 * 127 / 255 = 255 and channel = 255 *
// 128 / 255 = 128. An opaque top returns itself, and two fully transparent pixels give 0.
std::uint32_t blendOver(std::uint32_t below, std::uint32_t above) {
  const std::uint32_t a = above >> 24;
  if (a == 0xFF) return above;
  const std::uint32_t b = below >> 24;
  const std::uint32_t outAlpha = a + b * (255 - a) / 255;
  if (outAlpha == 0) return 0;
  std::uint32_t result = outAlpha << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t top = (above >> shift) & 0xFF;
    const std::uint32_t low = (below >> shift) & 0xFF;
    const std::uint32_t channel = (top * a + low * b * (255 - a) / 255) / outAlpha;
    // The clamp keeps integer rounding from carrying a channel past one byte.
    result |= std::min<std::uint32_t>(channel, 255) << shift;
  }
  return result;
}

}  // namespace

// Each matrix entry from 0 to 15 is centred in its sixteenth, so entry 0 gives 0.03125 and entry
// 15 gives 0.96875, and the threshold never reaches 0 or 1. The & 3 wraps coordinates every four
// pixels and also maps negative ones into 0 to 3.
double ditherThreshold(int x, int y) {
  static constexpr int kBayer[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

// Holds width * height pixels, all set to fill; the default fill of 0 is transparent.
Canvas::Canvas(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

std::uint32_t Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::set(int x, int y, std::uint32_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void Canvas::put(int x, int y, std::uint32_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint32_t& pixel = pixels_[static_cast<size_t>(y) * width_ + x];
  // The only difference from set is that the new colour is blended over the old one.
  pixel = blendOver(pixel, colour);
}

void Canvas::fillRect(int x, int y, int w, int h, std::uint32_t colour) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) put(i, j, colour);
  }
}

// The bounding box is widened outward with floor and ceil. A pixel is painted when its centre lies
// inside the normalised ellipse. Radii that are not positive paint nothing.
void Canvas::fillEllipse(double cx, double cy, double rx, double ry, std::uint32_t colour) {
  if (rx <= 0 || ry <= 0) return;
  const int top = static_cast<int>(std::floor(cy - ry));
  const int bottom = static_cast<int>(std::ceil(cy + ry));
  const int left = static_cast<int>(std::floor(cx - rx));
  const int right = static_cast<int>(std::ceil(cx + rx));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const double dx = (x + 0.5 - cx) / rx;
      const double dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) put(x, y, colour);
    }
  }
}

void Canvas::ring(double cx, double cy, double r, double thickness, std::uint32_t colour) {
  // Paints the pixels whose centre distance d satisfies r - thickness < d <= r, so the band lies
  // inside radius r. With r = 5 and thickness = 2, centres with 3 < d <= 5 are painted.
  const int reach = static_cast<int>(std::ceil(r + thickness));
  for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
    for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d <= r && d > r - thickness) put(x, y, colour);
    }
  }
}

void Canvas::arc(double cx, double cy, double r, double thickness, double fromDegrees,
                 double toDegrees, std::uint32_t colour) {
  const int reach = static_cast<int>(std::ceil(r + thickness));
  for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
    for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d = std::hypot(dx, dy);
      if (d > r || d <= r - thickness) continue;
      // atan2 gives angles from -180 to 180 with y pointing down, so 90 is down. The loop lifts
      // each angle to its first turn at or above fromDegrees. With from = -45 and to = 45, an
      // angle of -90 becomes 270 and is skipped, while 30 stays 30 and is painted.
      double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
      while (angle < fromDegrees) angle += 360;
      if (angle <= toDegrees) put(x, y, colour);
    }
  }
}

// Scanline fill using the even-odd rule. Each row is sampled at its centre sy; the points where
// edges cross it are collected, sorted and filled between in pairs. The half-open test, with one
// end <= sy and the other > sy, counts a corner shared by two edges once and skips horizontal
// edges, which would otherwise divide by zero.
void Canvas::fillPolygon(const std::vector<Point>& corners, std::uint32_t colour) {
  if (corners.size() < 3) return;
  double top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
    const double sy = y + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Point& a = corners[i];
      const Point& b = corners[(i + 1) % corners.size()];
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
        crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // A pixel is filled when its centre lies between the pair. Crossings at 2.3 and 6.8 give
      // from = ceil(1.8) = 2 and to = floor(6.3) = 6.
      const int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int to = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
      for (int x = from; x <= to; ++x) put(x, y, colour);
    }
  }
}

void Canvas::line(double x0, double y0, double x1, double y1, std::uint32_t colour,
                  double thickness) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  // Two samples per pixel of length keep consecutive stamps touching. A line of zero length still
  // gets s = 0 and s = 1, which stamp the same spot once.
  const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
  // Stamp squares along the line on a scratch canvas, so that overlapping stamps do not
  // blend a see-through colour twice.
  std::vector<bool> painted(pixels_.size(), false);
  for (int s = 0; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    const double px = x0 + (x1 - x0) * t;
    const double py = y0 + (y1 - y0) * t;
    // Each stamp is a square of round(thickness) pixels, at least one, centred on the sample, with
    // its left and top edges rounded to the nearest pixel.
    const int left = static_cast<int>(std::floor(px - thickness / 2 + 0.5));
    const int top = static_cast<int>(std::floor(py - thickness / 2 + 0.5));
    const int size = std::max(1, static_cast<int>(std::lround(thickness)));
    for (int y = top; y < top + size; ++y) {
      for (int x = left; x < left + size; ++x) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        const size_t index = static_cast<size_t>(y) * width_ + x;
        if (painted[index]) continue;
        painted[index] = true;
        put(x, y, colour);
      }
    }
  }
}

// Row j maps to t from 0 to bands, which splits into a band index and the share of the way to the
// next stop. A pixel keeps the upper stop while share <= its threshold and takes the next stop
// otherwise. With three stops and h = 5, row 1 gives t = 0.5, band 0 and share 0.5, so half the
// thresholds pick stops[1]. The last row clamps to the last band with share 1, which picks the
// last stop. With a single stop, band is -1, hence max(0, band).
void Canvas::gradient(int x, int y, int w, int h, const std::vector<std::uint32_t>& stops) {
  if (stops.empty() || h <= 0) return;
  const int bands = static_cast<int>(stops.size()) - 1;
  for (int j = 0; j < h; ++j) {
    const double t = bands == 0 ? 0 : static_cast<double>(j) / std::max(1, h - 1) * bands;
    const int band = std::min(bands - 1, static_cast<int>(t));
    const double share = bands == 0 ? 0 : t - band;
    for (int i = 0; i < w; ++i) {
      const bool upper = bands == 0 || share <= ditherThreshold(x + i, y + j);
      put(x + i, y + j, upper ? stops[std::max(0, band)] : stops[band + 1]);
    }
  }
}

void Canvas::outline(std::uint32_t colour) {
  // Reads from a copy so that border pixels painted in this pass are not taken for figure, which
  // would grow the outline across each row.
  const Canvas before = *this;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (before.opaqueAt(x, y)) continue;
      if (before.opaqueAt(x - 1, y) || before.opaqueAt(x + 1, y) || before.opaqueAt(x, y - 1) ||
          before.opaqueAt(x, y + 1)) {
        set(x, y, colour);
      }
    }
  }
}

void Canvas::recolour(std::uint32_t from, std::uint32_t to) {
  for (std::uint32_t& pixel : pixels_) {
    if (pixel == from) pixel = to;
  }
}

void Canvas::paste(const Canvas& picture, int x, int y, bool mirror, int scale) {
  for (int j = 0; j < picture.height(); ++j) {
    for (int i = 0; i < picture.width(); ++i) {
      // Mirroring reads source columns from the right, so output column 0 takes the picture's last
      // column. Fully transparent pixels are skipped, and see-through ones blend through put.
      const std::uint32_t colour = picture.at(mirror ? picture.width() - 1 - i : i, j);
      if ((colour >> 24) == 0) continue;
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) put(x + i * scale + dx, y + j * scale + dy, colour);
      }
    }
  }
}
