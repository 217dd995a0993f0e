#pragma once
#include <functional>
#include <vector>

#include "media/video.h"

// Passes every call through to a screen and keeps the draws of the frame being drawn, so that
// the last frame can be shown again (under a pause menu) without running the game. Whatever
// `overlay` draws goes on top of each frame just before it is presented.
class KeptFrame : public Video {
 public:
  explicit KeptFrame(Video& screen) : screen_(screen) {}

  LoadedTexture loadTexture(const std::string& file) override { return screen_.loadTexture(file); }
  void releaseTexture(TextureId texture) override;
  void beginFrame() override;
  void draw(const SpriteDraw& sprite) override;
  void present() override;
  bool saveScreenshot(const std::string& file) override { return screen_.saveScreenshot(file); }

  // Presents the last whole frame again with `extra` drawn over it (and the overlay).
  void showAgain(const std::function<void(Video&)>& extra);

  std::function<void(Video&)> overlay;

 private:
  Video& screen_;
  std::vector<SpriteDraw> drawing_;
  std::vector<SpriteDraw> shown_;
};
