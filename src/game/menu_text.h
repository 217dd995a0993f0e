#pragma once
#include <cstdint>
#include <string_view>

#include "media/video.h"

// Lettering and plain panels from the font sheet "font.png": fixed-width characters 14 pixels
// apart and 20 high, and a dark and a white block that any rectangle can be covered with.
class MenuText {
 public:
  static constexpr int kAdvance = 14;
  static constexpr int kHeight = 20;

  // Loads the sheet; false (and nothing is ever drawn) when it is missing.
  bool load(Video& video);
  void release(Video& video);
  bool loaded() const { return sheet_.id != 0; }

  static int width(std::string_view text) { return static_cast<int>(text.size()) * kAdvance; }
  void draw(Video& video, std::string_view text, int x, int y, std::uint32_t colour) const;
  void drawCentred(Video& video, std::string_view text, int centreX, int y,
                   std::uint32_t colour) const;
  // Darkens a rectangle: the dark block at this alpha (0..255).
  void shade(Video& video, int x, int y, int w, int h, int alpha) const;
  void fill(Video& video, int x, int y, int w, int h, std::uint32_t colour) const;

 private:
  void cover(Video& video, int cell, int x, int y, int w, int h, std::uint32_t colour) const;
  LoadedTexture sheet_;
};
