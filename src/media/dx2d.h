#pragma once
#include <string>

#include "media/video.h"

// A place that holds one texture or none; entities point at the slot they show.
struct TextureSlot {
  TextureId id = 0;
  int width = 0;  // the texture's power-of-two size, which an unscaled draw shows
  int height = 0;
  bool empty() const { return id == 0; }
};

// Every full-screen picture (640 x 480 in a 1024 x 512 texture) is drawn with this scale.
inline constexpr float kFullScreenScaleX = 0.625f;
inline constexpr float kFullScreenScaleY = 0.9380863f;

// The renderer: frame protocol, picture loading and the sprite draw.
class DX2D {
 public:
  // The hit-box marker, loaded by init.
  static constexpr const char* kHitPicture = "Hit.png";

  explicit DX2D(Video& video) : video_(video) {}

  bool init();
  bool bigen();
  bool present();
  bool loadTexture(const std::string& file, TextureSlot& slot);
  void releaseTexture(TextureSlot& slot);
  // The sprite draw; a slot without a texture draws nothing.
  void drawSprite(const TextureSlot& slot, SpriteDraw params);
  void setDebugText(const std::string& text, int append);
  void release();

  TextureSlot hitTexture;
  std::string debugText;

 private:
  Video& video_;
  bool ready_ = false;
  bool inFrame_ = false;
};
