#include "media/sdl/sdl_video.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>

#include "media/picture_check.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

int nextPowerOfTwo(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

}  // namespace

SdlVideo::~SdlVideo() {
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlVideo::openWindow(const VideoOptions& options) {
  options_ = options;
  if (options.headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    return surface_ != nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  int width = kScreenWidth * options.scale;
  int height = kScreenHeight * options.scale;
  if (!options.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Zelvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags);
  if (!window_) return false;
  SDL_ShowCursor(SDL_DISABLE);
  return true;
}

bool SdlVideo::openRenderer() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (surface_) {
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    return renderer_ != nullptr;
  }
  renderer_ = SDL_CreateRenderer(
      window_, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) return false;
  SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
  SDL_RenderSetIntegerScale(renderer_, options_.integerScale ? SDL_TRUE : SDL_FALSE);
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              kScreenWidth, kScreenHeight);
  return target_ != nullptr;
}

void SdlVideo::toggleFullscreen() {
  if (!window_) return;
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

LoadedTexture SdlVideo::loadTexture(const std::string& file) {
  if (!renderer_) return {};
  if (const std::string fault = pictureFileFault(file); !fault.empty()) {
    std::fprintf(stderr, "zelvo: %s: %s\n", file.c_str(), fault.c_str());
    return {};
  }
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    std::fprintf(stderr, "zelvo: %s: %s\n", file.c_str(), IMG_GetError());
    return {};
  }
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!picture) return {};
  // Like the classic texture loader: each side grows to a power of two and the picture is
  // stretched over it, so an unscaled draw shows it at the stretched size.
  const int width = nextPowerOfTwo(picture->w);
  const int height = nextPowerOfTwo(picture->h);
  SDL_Surface* stretched =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = nullptr;
  if (stretched) {
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(picture, nullptr, stretched, nullptr);
    texture = SDL_CreateTextureFromSurface(renderer_, stretched);
    SDL_FreeSurface(stretched);
  }
  SDL_FreeSurface(picture);
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const TextureId id = nextId_++;
  textures_[id] = texture;
  return {id, width, height};
}

void SdlVideo::releaseTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

void SdlVideo::beginFrame() {
  if (target_) SDL_SetRenderTarget(renderer_, target_);
}

void SdlVideo::draw(const SpriteDraw& sprite) {
  auto it = textures_.find(sprite.texture);
  if (it == textures_.end()) return;
  SDL_Texture* texture = it->second;
  SDL_Rect source;
  if (sprite.source) {
    source = {sprite.source->left, sprite.source->top, sprite.source->right - sprite.source->left,
              sprite.source->bottom - sprite.source->top};
  } else {
    source.x = source.y = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &source.w, &source.h);
  }
  SDL_FRect dest;
  dest.w = source.w * std::fabs(sprite.scaleX);
  dest.h = source.h * std::fabs(sprite.scaleY);
  dest.x = sprite.scaleX < 0 ? sprite.x - dest.w : sprite.x;
  dest.y = sprite.scaleY < 0 ? sprite.y - dest.h : sprite.y;
  int flip = SDL_FLIP_NONE;
  if (sprite.scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (sprite.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
  // The turn is about the picture's own top-left corner, which lies at the position.
  const SDL_FPoint centre = {sprite.x - dest.x, sprite.y - dest.y};
  const double degrees = sprite.rotation * 180.0 / M_PI;
  SDL_SetTextureColorMod(texture, (sprite.colour >> 16) & 0xFF, (sprite.colour >> 8) & 0xFF,
                         sprite.colour & 0xFF);
  SDL_SetTextureAlphaMod(texture, (sprite.colour >> 24) & 0xFF);
  SDL_RenderCopyExF(renderer_, texture, &source, &dest, degrees, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlVideo::present() {
  if (!target_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

bool SdlVideo::saveScreenshot(const std::string& file) {
  if (!renderer_) return false;
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok;
  if (surface_) {
    ok = SDL_BlitSurface(surface_, nullptr, shot, nullptr) == 0;
  } else {
    SDL_SetRenderTarget(renderer_, target_);
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                              shot->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  // The screen has no transparency.
  SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
  Uint32* pixels = static_cast<Uint32*>(shot->pixels);
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) pixels[i] |= 0xFF000000;
  ok = ok && IMG_SavePNG(shot, file.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}
