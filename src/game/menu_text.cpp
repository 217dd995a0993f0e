#include "game/menu_text.h"

#include <algorithm>

#include "game/menu_font_sheet.h"

namespace {

using namespace menu_font;

// Where a glyph's top lies in its cell, and the frame the shade and block cells keep.
constexpr int kGlyphTop = 5;
constexpr int kBlockInset = 4;

SourceRect cellOf(int code) {
  const CellCorner c = cellCorner(code);
  return {.left = c.x, .top = c.y, .right = c.x + kCell, .bottom = c.y + kCell};
}

}  // namespace

bool MenuText::load(Video& video) {
  sheet_ = video.loadTexture("font.png");
  return loaded();
}

void MenuText::release(Video& video) {
  if (loaded()) video.releaseTexture(sheet_.id);
  sheet_ = {};
}

void MenuText::draw(Video& video, std::string_view text, int x, int y, std::uint32_t colour) const {
  if (!loaded()) return;
  for (char c : text) {
    const int code = static_cast<unsigned char>(c);
    if (code > kFirst && code <= kLast) {
      video.draw({.texture = sheet_.id,
                  .source = cellOf(code),
                  .x = static_cast<float>(x + kAdvance / 2 - kCell / 2),
                  .y = static_cast<float>(y - kGlyphTop),
                  .colour = colour});
    }
    x += kAdvance;
  }
}

void MenuText::drawCentred(Video& video, std::string_view text, int centreX, int y,
                           std::uint32_t colour) const {
  draw(video, text, centreX - width(text) / 2, y, colour);
}

void MenuText::shade(Video& video, int x, int y, int w, int h, int alpha) const {
  // A dark picture rather than a darkened white one: the software renderer drops a dark
  // colour modulation under partial alpha.
  cover(video, kShade, x, y, w, h, static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFF);
}

void MenuText::fill(Video& video, int x, int y, int w, int h, std::uint32_t colour) const {
  cover(video, kBlock, x, y, w, h, colour);
}

void MenuText::cover(Video& video, int cell, int x, int y, int w, int h,
                     std::uint32_t colour) const {
  if (!loaded()) return;
  // Laid as tiles at their own size rather than stretched, which the software renderer does
  // not blend.
  const SourceRect block = cellOf(cell);
  const int side = kCell - 2 * kBlockInset;
  for (int top = y; top < y + h; top += side) {
    for (int left = x; left < x + w; left += side) {
      const int across = std::min(side, x + w - left);
      const int down = std::min(side, y + h - top);
      video.draw({.texture = sheet_.id,
                  .source = SourceRect{.left = block.left + kBlockInset,
                                       .top = block.top + kBlockInset,
                                       .right = block.left + kBlockInset + across,
                                       .bottom = block.top + kBlockInset + down},
                  .x = static_cast<float>(left),
                  .y = static_cast<float>(top),
                  .colour = colour});
    }
  }
}
