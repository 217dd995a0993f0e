#pragma once
#include <cstdint>
#include <vector>

struct Point {
  double x;
  double y;
};

// A picture being painted: ARGB pixels, transparent where nothing was painted. Every
// operation clips at the edges, so painters can draw shapes that stick out.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, std::uint32_t fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }

  // Transparent outside the picture.
  std::uint32_t at(int x, int y) const;
  bool opaqueAt(int x, int y) const { return (at(x, y) >> 24) != 0; }
  // Replaces the pixel.
  void set(int x, int y, std::uint32_t colour);
  // Paints over the pixel: opaque colours replace it, see-through ones blend over it.
  void put(int x, int y, std::uint32_t colour);

  void fillRect(int x, int y, int w, int h, std::uint32_t colour);
  void fillEllipse(double cx, double cy, double rx, double ry, std::uint32_t colour);
  void fillCircle(double cx, double cy, double r, std::uint32_t colour) {
    fillEllipse(cx, cy, r, r, colour);
  }
  void ring(double cx, double cy, double r, double thickness, std::uint32_t colour);
  // Part of a ring from one angle to a larger one, in degrees: 0 points right, 90 down.
  void arc(double cx, double cy, double r, double thickness, double fromDegrees, double toDegrees,
           std::uint32_t colour);
  void fillPolygon(const std::vector<Point>& corners, std::uint32_t colour);
  void line(double x0, double y0, double x1, double y1, std::uint32_t colour, double thickness = 1);
  // Vertical colour ramp from the first stop at the top to the last at the bottom, blended
  // between neighbouring stops by an ordered dither so that it stays within the palette.
  void gradient(int x, int y, int w, int h, const std::vector<std::uint32_t>& stops);

  // Paints `colour` on every transparent pixel that touches a painted one (four neighbours).
  void outline(std::uint32_t colour);
  // Changes every pixel of one colour into another.
  void recolour(std::uint32_t from, std::uint32_t to);
  // Paints the painted pixels of `picture` with their top-left at (x, y), each blown up to
  // `scale` x `scale` pixels, optionally mirrored left to right.
  void paste(const Canvas& picture, int x, int y, bool mirror = false, int scale = 1);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// The threshold (0 to 1, exclusive) of the 4 x 4 ordered dither at a pixel.
double ditherThreshold(int x, int y);
