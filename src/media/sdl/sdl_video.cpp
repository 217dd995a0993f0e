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
#include "media/sdl/x11_window_manager.h"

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

// The picture turned left to right, for sprites that face left.
SDL_Surface* mirroredCopy(SDL_Surface* picture) {
  SDL_Surface* mirrored =
      SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!mirrored) return nullptr;
  for (int y = 0; y < picture->h; ++y) {
    const Uint32* from = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
    Uint32* to =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(mirrored->pixels) + y * mirrored->pitch);
    for (int x = 0; x < picture->w; ++x) to[picture->w - 1 - x] = from[x];
  }
  return mirrored;
}

// Time spent each frame turning pictures into textures before they are first drawn.
constexpr double kDecodeAheadSeconds = 0.003;

}  // namespace

void SdlVideo::destroyTextures(Picture& picture) {
  for (SDL_Texture* texture : {picture.stretched, picture.native, picture.mirrored}) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SdlVideo::~SdlVideo() {
  for (auto& [id, picture] : pictures_) destroyTextures(picture);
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
  coversByHand_ = onX11WithoutWindowManager();
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (!options.windowed && !coversByHand_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Zelvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth * options.scale, kScreenHeight * options.scale, flags);
  if (!window_) return false;
  fullscreen_ = !options.windowed;
  if (fullscreen_ && coversByHand_) coverDisplay();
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
  SDL_RendererInfo info;
  softwareRenderer_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
  SDL_RenderSetIntegerScale(renderer_, options_.integerScale ? SDL_TRUE : SDL_FALSE);
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              kScreenWidth, kScreenHeight);
  return target_ != nullptr;
}

void SdlVideo::toggleFullscreen() {
  setFullscreen(!fullscreen_);
}

void SdlVideo::setFullscreen(bool full) {
  if (!window_ || full == fullscreen_) return;
  fullscreen_ = full;
  if (!coversByHand_) {
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  } else if (fullscreen_) {
    coverDisplay();
  } else {
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  fitPicture();
}

// Without a window manager nobody answers SDL's request for full screen, and SDL would
// draw for a size the window never gets: the window covers its display itself.
void SdlVideo::coverDisplay() {
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_Rect display;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
  SDL_SetWindowSize(window_, display.w, display.h);
  SDL_SetWindowPosition(window_, display.x, display.y);
}

// The picture is scaled to the size the window really has once the change has arrived.
void SdlVideo::fitPicture() {
  SDL_PumpEvents();
  if (renderer_) SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
}

void SdlVideo::setWindowScale(int scale) {
  if (!window_ || options_.scale == scale) return;
  options_.scale = scale;
  if (coversByHand_ && fullscreen_) {
    // The window covers the display by itself: the new size waits for the way back.
    windowed_ = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                 kScreenHeight * scale};
    return;
  }
  SDL_SetWindowSize(window_, kScreenWidth * scale, kScreenHeight * scale);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  fitPicture();
}

void SdlVideo::setIntegerScale(bool whole) {
  options_.integerScale = whole;
  if (renderer_ && window_) SDL_RenderSetIntegerScale(renderer_, whole ? SDL_TRUE : SDL_FALSE);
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
  picture.fileWidth = pixels->w;
  picture.fileHeight = pixels->h;
  const bool opaque = everyPixelOpaque(pixels);
  picture.opaque = opaque;
  SDL_FreeSurface(pixels);
  // Its file, and at most three textures none larger than its power-of-two size (stretched,
  // at its own size, mirrored): charged all of them for all its life.
  const std::size_t textureBytes = std::size_t{4} * picture.width * picture.height;
  picture.heldBytes = picture.file.size() + 3 * textureBytes;
  if (picture.heldBytes > kPicturesHeldAtOnce - heldBytes_) {
    std::fprintf(stderr, "zelvo: %s: the pictures loaded would take more than %zu MiB\n",
                 file.c_str(), kPicturesHeldAtOnce >> 20);
    return {};
  }
  heldBytes_ += picture.heldBytes;
  const TextureId id = nextId_++;
  const LoadedTexture loaded = {id, picture.width, picture.height, opaque};
  pictures_[id] = std::move(picture);
  if (window_) notYetDecoded_.push_back(id);
  return loaded;
}

// Each form of a picture is made from its file when first needed.
SDL_Texture* SdlVideo::textureOf(Picture& picture, Form form) {
  const bool sameSize = picture.fileWidth == picture.width && picture.fileHeight == picture.height;
  if (form == Form::Native && sameSize) form = Form::Stretched;
  SDL_Texture*& texture = form == Form::Native     ? picture.native
                          : form == Form::Mirrored ? picture.mirrored
                                                   : picture.stretched;
  if (texture) return texture;
  SDL_Surface* pixels = decodePicture(picture.file);
  if (!pixels) return nullptr;
  if (form != Form::Native && !sameSize) {
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32,
                                                            SDL_PIXELFORMAT_ARGB8888);
    if (stretched) {
      SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(pixels, nullptr, stretched, nullptr);
    }
    SDL_FreeSurface(pixels);
    pixels = stretched;
  }
  if (pixels && form == Form::Mirrored) {
    SDL_Surface* mirrored = mirroredCopy(pixels);
    SDL_FreeSurface(pixels);
    pixels = mirrored;
  }
  if (!pixels) return nullptr;
  texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  SDL_FreeSurface(pixels);
  return texture;
}

// Pictures smaller than the screen become textures a few at a time in the frames after they
// are loaded, so that the frame that first shows one (an eye-catch panel, a sprite of a new
// scene) does not pay for it. Full-screen pictures are shown one at a time and cost a few
// milliseconds each; making them all ahead would hold every story picture in memory.
void SdlVideo::decodeAhead() {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  while (!notYetDecoded_.empty() &&
         SDL_GetPerformanceCounter() - start < kDecodeAheadSeconds * frequency) {
    auto it = pictures_.find(notYetDecoded_.front());
    notYetDecoded_.erase(notYetDecoded_.begin());
    if (it == pictures_.end()) continue;
    Picture& picture = it->second;
    if (picture.fileWidth >= kScreenWidth && picture.fileHeight >= kScreenHeight) continue;
    textureOf(picture, Form::Stretched);
  }
}

void SdlVideo::releaseTexture(TextureId texture) {
  auto it = pictures_.find(texture);
  if (it == pictures_.end()) return;
  destroyTextures(it->second);
  heldBytes_ -= it->second.heldBytes;
  pictures_.erase(it);
}

// The software renderer draws a 640 x 480 window's picture straight into it: a copy through
// a render target would add a full-screen copy a frame for nothing. Other renderers do not
// keep the window's pixels between frames, so they always draw into the target.
bool SdlVideo::drawsStraightToWindow() const {
  int width = 0;
  int height = 0;
  return softwareRenderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 &&
         width == kScreenWidth && height == kScreenHeight;
}

void SdlVideo::beginFrame() {
  if (target_) SDL_SetRenderTarget(renderer_, drawsStraightToWindow() ? nullptr : target_);
}

void SdlVideo::draw(const SpriteDraw& sprite) {
  auto it = pictures_.find(sprite.texture);
  if (it == pictures_.end()) return;
  Picture& picture = it->second;
  SDL_Rect source = {0, 0, picture.width, picture.height};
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

  // A picture drawn whole, unturned, at whole pixels and shrunk back to its file's size shows
  // the file's pixels exactly (the loader's stretch and the draw's shrink undo each other):
  // copying the file's own pixels gives the same picture for a fraction of the cost.
  Form form = Form::Stretched;
  const bool whole =
      source.x == 0 && source.y == 0 && source.w == picture.width && source.h == picture.height;
  if (whole && sprite.rotation == 0 && flip == SDL_FLIP_NONE &&
      static_cast<int>(dest.w) == picture.fileWidth &&
      static_cast<int>(dest.h) == picture.fileHeight && dest.x == std::floor(dest.x) &&
      dest.y == std::floor(dest.y)) {
    form = Form::Native;
    source = {0, 0, picture.fileWidth, picture.fileHeight};
    dest.w = static_cast<float>(picture.fileWidth);
    dest.h = static_cast<float>(picture.fileHeight);
  } else if (sprite.rotation == 0 && sprite.scaleX == -1 && sprite.scaleY == 1) {
    // Mirrored once when first needed, not on every draw.
    form = Form::Mirrored;
    source.x = picture.width - source.x - source.w;
    flip = SDL_FLIP_NONE;
  }
  SDL_Texture* texture = textureOf(picture, form);
  if (!texture) return;

  // The turn is about the picture's own top-left corner, which lies at the position.
  const SDL_FPoint centre = {sprite.x - dest.x, sprite.y - dest.y};
  const double degrees = sprite.rotation * 180.0 / M_PI;
  SDL_SetTextureColorMod(texture, (sprite.colour >> 16) & 0xFF, (sprite.colour >> 8) & 0xFF,
                         sprite.colour & 0xFF);
  const Uint8 alpha = (sprite.colour >> 24) & 0xFF;
  SDL_SetTextureAlphaMod(texture, alpha);
  // An opaque picture drawn at full alpha covers what lies below it, so it is copied rather
  // than blended: the same pixels at a fraction of the software renderer's cost.
  const bool covers = picture.opaque && alpha == 0xFF;
  SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, texture, &source, &dest, degrees, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlVideo::present() {
  if (!target_ || drawsStraightToWindow()) {
    SDL_RenderPresent(renderer_);
    decodeAhead();
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  // Bars beside or above the picture need clearing; a picture that fills the window does not.
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const bool fills = width * kScreenHeight == height * kScreenWidth &&
                     (!options_.integerScale || width % kScreenWidth == 0);
  if (!fills) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  decodeAhead();
}

void SdlVideo::showLastFrame() {
  if (!target_) return;
  SDL_Texture* drawing = SDL_GetRenderTarget(renderer_);
  present();
  SDL_SetRenderTarget(renderer_, drawing);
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
    SDL_SetRenderTarget(renderer_, drawsStraightToWindow() ? nullptr : target_);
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
