#pragma once
#include <map>
#include <vector>

#include "media/video.h"

// A video that draws only when a picture is asked for. It keeps the draws made since the
// screen was last wholly painted by one opaque picture and hands them to the real video
// when a screenshot is due, so the shot shows exactly what drawing every frame would have.
// A released picture or a long list flushes the kept draws first.
class DeferredVideo : public Video {
 public:
  explicit DeferredVideo(Video& screen) : screen_(screen) {}

  LoadedTexture loadTexture(const std::string& file) override;
  void releaseTexture(TextureId texture) override;
  void beginFrame() override {}
  void draw(const SpriteDraw& sprite) override;
  void present() override {}
  bool saveScreenshot(const std::string& file) override;

  // Draws kept and not yet handed to the screen.
  size_t pendingDraws() const { return pending_.size(); }

 private:
  bool coversScreen(const SpriteDraw& sprite) const;
  void flush();

  Video& screen_;
  std::map<TextureId, LoadedTexture> textures_;
  std::vector<SpriteDraw> pending_;
};
