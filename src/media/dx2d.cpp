/*
 * Puts a frame protocol in front of a Video: init makes it ready and loads the hit marker, bigen
 * opens a frame only when ready, drawSprite passes draws on only inside an open frame, and present
 * presents only a frame that bigen opened.
 */
#include "media/dx2d.h"

bool DX2D::init() {
  ready_ = true;
  debugText.clear();
  return loadTexture(kHitPicture, hitTexture);
}

bool DX2D::bigen() {
  if (!ready_) return false;
  video_.beginFrame();
  inFrame_ = true;
  return true;
}

bool DX2D::present() {
  if (inFrame_) video_.present();
  inFrame_ = false;
  return true;
}

bool DX2D::loadTexture(const std::string& file, TextureSlot& slot) {
  const LoadedTexture texture = video_.loadTexture(file);
  if (texture.id == 0) return false;
  // The old texture is released only after the new one has loaded, so a failed load leaves the
  // slot as it was.
  releaseTexture(slot);
  slot = {texture.id, texture.width, texture.height};
  return true;
}

void DX2D::releaseTexture(TextureSlot& slot) {
  if (!slot.empty()) video_.releaseTexture(slot.id);
  slot = {};
}

void DX2D::drawSprite(const TextureSlot& slot, SpriteDraw params) {
  if (slot.empty() || !inFrame_) return;
  params.texture = slot.id;
  video_.draw(params);
}

void DX2D::setDebugText(const std::string& text, int append) {
  if (append == 1) {
    debugText += text;
  } else {
    debugText = text;
  }
}

void DX2D::release() {
  ready_ = false;
  inFrame_ = false;
}
