#include "media/sdl/sdl_video.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/file_limits.h"
#include "core/file_reader.h"
#include "core/output_file.h"
#include "media/picture_check.h"
#include "media/sdl/picture_decode.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

int nextPowerOfTwo(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

// A GPU shows itself as a DRM render node or an NVIDIA device.
bool hasGraphicsDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", ec);
}

// The picture as ARGB pixels; null when the bytes are no picture.
SDL_Surface* decodePicture(const std::vector<Uint8>& bytes) {
  std::string fault;
  SDL_Surface* loaded = decodeCheckedPicture(bytes, fault);
  if (!loaded) return nullptr;
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return picture;
}

// Grows `out` with every byte written to it.
SDL_RWops* memoryWriter(std::vector<Uint8>& out) {
  SDL_RWops* writer = SDL_AllocRW();
  if (!writer) return nullptr;
  writer->hidden.unknown.data1 = &out;
  writer->size = [](SDL_RWops*) -> Sint64 { return -1; };
  writer->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  writer->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  writer->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* bytes = static_cast<std::vector<Uint8>*>(self->hidden.unknown.data1);
    const Uint8* from = static_cast<const Uint8*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
  };
  writer->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return writer;
}

// The surface as PNG bytes, made in memory so that the file is written, and checked, in one.
bool encodePng(SDL_Surface* surface, std::vector<Uint8>& out) {
  SDL_RWops* writer = memoryWriter(out);
  return writer && IMG_SavePNG_RW(surface, writer, 1) == 0;
}

bool everyPixelOpaque(SDL_Surface* picture) {
  const SDL_PixelFormat* format = picture->format;
  if (format->BytesPerPixel != 4 || format->Amask == 0) {
    // Rare here: other formats are judged in ARGB.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    const bool opaque = everyPixelOpaque(argb);
    SDL_FreeSurface(argb);
    return opaque;
  }
  for (int y = 0; y < picture->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                        y * picture->pitch);
    for (int x = 0; x < picture->w; ++x) {
      if ((row[x] & format->Amask) != format->Amask) return false;
    }
  }
  return true;
}

}  // namespace

SdlVideo::~SdlVideo() {
  for (auto& [id, picture] : pictures_) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  }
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
  if (!hasGraphicsDevice()) {
    // OpenGL would run on a software rasteriser that costs twice the CPU and 80 MiB of
    // code; SDL's own software renderer, writing straight to the window, is cheaper.
    // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still win.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
  Picture picture;
  std::string fault;
  if (readFileBytes(file, kLargestPictureFile, picture.file, fault) != FileRead::Read ||
      !keepCheckedPicture(picture.file, fault)) {
    std::fprintf(stderr, "zelvo: %s: %s\n", file.c_str(), fault.c_str());
    return {};
  }
  SDL_Surface* pixels = decodeCheckedPicture(picture.file, fault);
  if (!pixels) {
    std::fprintf(stderr, "zelvo: %s: %s\n", file.c_str(), fault.c_str());
    return {};
  }
  // Like the classic texture loader: each side grows to a power of two and the picture is
  // stretched over it, so an unscaled draw shows it at the stretched size.
  picture.width = nextPowerOfTwo(pixels->w);
  picture.height = nextPowerOfTwo(pixels->h);
  const bool opaque = everyPixelOpaque(pixels);
  picture.opaque = opaque;
  SDL_FreeSurface(pixels);
  // Its file until first drawn, its texture after: charged the larger for all its life.
  const std::size_t textureBytes = std::size_t{4} * picture.width * picture.height;
  picture.heldBytes = std::max(picture.file.size(), textureBytes);
  if (picture.heldBytes > kPicturesHeldAtOnce - heldBytes_) {
    std::fprintf(stderr, "zelvo: %s: the pictures loaded would take more than %zu MiB\n",
                 file.c_str(), kPicturesHeldAtOnce >> 20);
    return {};
  }
  heldBytes_ += picture.heldBytes;
  const TextureId id = nextId_++;
  const LoadedTexture loaded = {id, picture.width, picture.height, opaque};
  pictures_[id] = std::move(picture);
  return loaded;
}

// A picture becomes a texture when it is first drawn, so one never shown costs only its file.
SDL_Texture* SdlVideo::textureOf(Picture& picture) {
  if (picture.texture || picture.file.empty()) return picture.texture;
  SDL_Surface* pixels = decodePicture(picture.file);
  std::vector<Uint8>().swap(picture.file);
  if (!pixels) return nullptr;
  SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
  if (stretched) {
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(pixels, nullptr, stretched, nullptr);
    picture.texture = SDL_CreateTextureFromSurface(renderer_, stretched);
    SDL_FreeSurface(stretched);
  }
  SDL_FreeSurface(pixels);
  if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  return picture.texture;
}

void SdlVideo::releaseTexture(TextureId texture) {
  auto it = pictures_.find(texture);
  if (it == pictures_.end()) return;
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  heldBytes_ -= it->second.heldBytes;
  pictures_.erase(it);
}

void SdlVideo::beginFrame() {
  if (target_) SDL_SetRenderTarget(renderer_, target_);
}

void SdlVideo::draw(const SpriteDraw& sprite) {
  auto it = pictures_.find(sprite.texture);
  if (it == pictures_.end()) return;
  SDL_Texture* texture = textureOf(it->second);
  if (!texture) return;
  SDL_Rect source = {0, 0, it->second.width, it->second.height};
  if (sprite.source) {
    source = {sprite.source->left, sprite.source->top, sprite.source->right - sprite.source->left,
              sprite.source->bottom - sprite.source->top};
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
  const Uint8 alpha = (sprite.colour >> 24) & 0xFF;
  SDL_SetTextureAlphaMod(texture, alpha);
  // An opaque picture drawn at full alpha covers what lies below it, so it is copied rather
  // than blended: the same pixels at a fraction of the software renderer's cost.
  const bool covers = it->second.opaque && alpha == 0xFF;
  SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
  std::vector<Uint8> png;
  ok = ok && encodePng(shot, png);
  SDL_FreeSurface(shot);
  if (!ok) return false;
  std::string reason;
  if (!writeWholeFile(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                      reason)) {
    SDL_SetError("%s", reason.c_str());
    return false;
  }
  return true;
}
