#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "media/video.h"

struct VideoOptions {
  bool headless = false;
  bool windowed = false;
  int scale = 1;
  bool integerScale = false;
};

// The video seam on SDL: a window showing a 640 x 480 picture scaled to fit, or an
// off-screen surface drawn by the software renderer.
class SdlVideo : public Video {
 public:
  ~SdlVideo() override;
  bool openWindow(const VideoOptions& options);
  bool openRenderer();
  void toggleFullscreen();
  // Shows the last frame drawn again, also in the middle of drawing one.
  void showLastFrame();
  // Display choices applied to an open window at once; nothing on an off-screen surface.
  void setFullscreen(bool full);
  void setWindowScale(int scale);
  void setIntegerScale(bool whole);
  SDL_Window* window() const { return window_; }

  LoadedTexture loadTexture(const std::string& file) override;
  void releaseTexture(TextureId texture) override;
  void beginFrame() override;
  void draw(const SpriteDraw& sprite) override;
  void present() override;
  bool saveScreenshot(const std::string& file) override;

 private:
  // A loaded picture: its file, kept (a few kilobytes) to make the textures it needs when
  // first needed: stretched to powers of two as the game sees it, at the file's own size
  // for draws that show it pixel for pixel, and mirrored for draws that face it left.
  struct Picture {
    std::vector<Uint8> file;
    SDL_Texture* stretched = nullptr;
    SDL_Texture* native = nullptr;
    SDL_Texture* mirrored = nullptr;
    int width = 0;  // the texture's power-of-two size
    int height = 0;
    int fileWidth = 0;
    int fileHeight = 0;
    bool opaque = false;  // every pixel wholly opaque
    std::size_t heldBytes = 0;
  };
  enum class Form { Stretched, Native, Mirrored };

  SDL_Texture* textureOf(Picture& picture, Form form);
  void decodeAhead();
  static void destroyTextures(Picture& picture);
  bool drawsStraightToWindow() const;
  void coverDisplay();
  void fitPicture();

  VideoOptions options_;
  SDL_Window* window_ = nullptr;
  bool fullscreen_ = false;
  bool coversByHand_ = false;       // no window manager: full screen is a window over the display
  SDL_Rect windowed_ = {};          // where the window was before it covered the display
  SDL_Surface* surface_ = nullptr;  // headless back buffer
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;  // windowed back buffer, kept between frames
  bool softwareRenderer_ = false;
  std::map<TextureId, Picture> pictures_;
  std::vector<TextureId> notYetDecoded_;  // in the order they were loaded
  TextureId nextId_ = 1;
  std::size_t heldBytes_ = 0;  // by all loaded pictures
};
