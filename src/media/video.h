#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Handle of a texture owned by the video backend; 0 is "no texture".
using TextureId = std::uint32_t;

struct SourceRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// One sprite draw: the picture is scaled about its top-left corner, turned about that
// corner by `rotation` radians (clockwise on screen), then its corner is put at (x, y).
// A negative scale mirrors the picture to the left of (or above) the position.
struct SpriteDraw {
  TextureId texture = 0;
  std::optional<SourceRect> source = std::nullopt;
  float scaleX = 1;
  float scaleY = 1;
  float rotation = 0;
  float x = 0;
  float y = 0;
  std::uint32_t colour = 0xFFFFFFFF;  // ARGB, multiplies the picture
};

struct LoadedTexture {
  TextureId id = 0;
  int width = 0;  // size of the texture, each side a power of two
  int height = 0;
  bool opaque = false;  // every pixel's alpha is full
};

// The video seam: everything the game asks of a screen.
class Video {
 public:
  virtual ~Video() = default;
  // Loads a PNG and stretches it over a texture whose sides are the next powers of two.
  virtual LoadedTexture loadTexture(const std::string& file) = 0;
  virtual void releaseTexture(TextureId texture) = 0;
  virtual void beginFrame() = 0;
  virtual void draw(const SpriteDraw& sprite) = 0;
  virtual void present() = 0;
  // Writes the last presented frame (640 x 480) to a PNG file.
  virtual bool saveScreenshot(const std::string& file) = 0;
};
