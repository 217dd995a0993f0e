/*
 * Passes every call through to the screen and records the current frame's draws; present moves
 * them into shown_, which showAgain replays without the game drawing.
 */
#include "media/kept_frame.h"

#include <algorithm>

void KeptFrame::releaseTexture(TextureId texture) {
  // A picture gone from the screen's store cannot be drawn again.
  const auto uses = [texture](const SpriteDraw& draw) { return draw.texture == texture; };
  std::erase_if(shown_, uses);
  std::erase_if(drawing_, uses);
  screen_.releaseTexture(texture);
}

void KeptFrame::beginFrame() {
  drawing_.clear();
  screen_.beginFrame();
}

void KeptFrame::draw(const SpriteDraw& sprite) {
  drawing_.push_back(sprite);
  screen_.draw(sprite);
}

void KeptFrame::present() {
  if (overlay) overlay(screen_);
  // After the swap, drawing_ holds the previous frame's list and is cleared for the next frame.
  shown_.swap(drawing_);
  drawing_.clear();
  screen_.present();
}

void KeptFrame::showAgain(const std::function<void(Video&)>& extra) {
  screen_.beginFrame();
  for (const SpriteDraw& sprite : shown_) screen_.draw(sprite);
  extra(screen_);
  if (overlay) overlay(screen_);
  screen_.present();
}
