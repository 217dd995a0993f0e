#include "media/deferred_video.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kScreenWidth = 640;
constexpr float kScreenHeight = 480;
// Past this many kept draws the screen is brought up to date, so memory stays bounded in a
// scene that never paints the whole screen at once.
constexpr size_t kMaxPendingDraws = 20000;

}  // namespace

LoadedTexture DeferredVideo::loadTexture(const std::string& file) {
  const LoadedTexture texture = screen_.loadTexture(file);
  if (texture.id != 0) textures_[texture.id] = texture;
  return texture;
}

void DeferredVideo::releaseTexture(TextureId texture) {
  const bool used = std::any_of(pending_.begin(), pending_.end(),
                                [&](const SpriteDraw& draw) { return draw.texture == texture; });
  if (used) flush();
  textures_.erase(texture);
  screen_.releaseTexture(texture);
}

void DeferredVideo::draw(const SpriteDraw& sprite) {
  if (!textures_.count(sprite.texture)) return;
  if (coversScreen(sprite)) pending_.clear();
  pending_.push_back(sprite);
  if (pending_.size() > kMaxPendingDraws) flush();
}

bool DeferredVideo::saveScreenshot(const std::string& file) {
  flush();
  return screen_.saveScreenshot(file);
}

// An unturned, opaque picture whose rectangle holds the whole screen leaves nothing of what
// was drawn before it.
bool DeferredVideo::coversScreen(const SpriteDraw& sprite) const {
  const LoadedTexture& texture = textures_.at(sprite.texture);
  if (!texture.opaque || sprite.rotation != 0 || (sprite.colour >> 24) != 0xFF) return false;
  float width = static_cast<float>(texture.width);
  float height = static_cast<float>(texture.height);
  if (sprite.source) {
    width = static_cast<float>(sprite.source->right - sprite.source->left);
    height = static_cast<float>(sprite.source->bottom - sprite.source->top);
  }
  const float w = width * std::fabs(sprite.scaleX);
  const float h = height * std::fabs(sprite.scaleY);
  const float left = sprite.scaleX < 0 ? sprite.x - w : sprite.x;
  const float top = sprite.scaleY < 0 ? sprite.y - h : sprite.y;
  return left <= 0 && top <= 0 && left + w >= kScreenWidth && top + h >= kScreenHeight;
}

void DeferredVideo::flush() {
  if (pending_.empty()) return;
  screen_.beginFrame();
  for (const SpriteDraw& sprite : pending_) screen_.draw(sprite);
  screen_.present();
  pending_.clear();
}
