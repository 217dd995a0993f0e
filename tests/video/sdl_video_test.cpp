/*
 * Each test gets a headless window, a software renderer and a fresh folder named after the test.
 * writePicture saves PNGs whose left column is green. frame begins a frame and clears it by
 * stretching a 4 x 4 black picture over 640 x 480, then runs the given draws and presents. It then
 * saves a screenshot and reloads it as ARGB8888 into shot_, which pixel reads. Together the tests
 * pin down power-of-two sizes, mirroring, the full-screen scale, rotation, colour and alpha, the
 * opaque flag, and when textures are created. They also cover the bound on all pictures held and
 * when copying is used instead of blending.
 */
#include "media/sdl/sdl_video.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "media/dx2d.h"
#include "media/picture_check.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// ARGB8888 values with alpha in the top byte.
constexpr Uint32 kRed = 0xFFFF0000;
constexpr Uint32 kGreen = 0xFF00FF00;
constexpr Uint32 kBlack = 0xFF000000;

// Draws on the real software renderer and reads the presented pixels back.
class SdlVideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(video_.openWindow({.headless = true}));
    ASSERT_TRUE(video_.openRenderer());
  }
  void TearDown() override {
    // frame replaces shot_ each time, so only the last screenshot is left to free here.
    if (shot_) SDL_FreeSurface(shot_);
  }

  // A picture whose left column is green and the rest red.
  std::string writePicture(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, kRed);
    SDL_Rect column{0, 0, 1, height};
    SDL_FillRect(s, &column, kGreen);
    // The file is named by width alone, so a second picture of the same width overwrites the first
    // picture's file.
    const std::string file = (dir_ / ("p" + std::to_string(width) + ".png")).string();
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return file;
  }

  void frame(const std::function<void()>& draws) {
    video_.beginFrame();
    // The black picture is written and loaded afresh in every frame.
    clear_ = video_.loadTexture(writeBlack());
    video_.draw(
        {.texture = clear_.id, .scaleX = 640.0f / clear_.width, .scaleY = 480.0f / clear_.height});
    draws();
    video_.present();
    const std::string file = (dir_ / "shot.png").string();
    ASSERT_TRUE(video_.saveScreenshot(file));
    if (shot_) SDL_FreeSurface(shot_);
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // Converting lets pixel index four-byte ARGB8888 whatever format IMG_Load returns.
    shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }

  std::string writeBlack() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, kBlack);
    const std::string file = (dir_ / "black.png").string();
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return file;
  }

  Uint32 pixel(int x, int y) const {
    // Valid only after frame has set shot_; nothing checks the bounds.
    return static_cast<const Uint32*>(shot_->pixels)[y * shot_->pitch / 4 + x];
  }

  fs::path dir_;
  SdlVideo video_;
  LoadedTexture clear_;
  SDL_Surface* shot_ = nullptr;
};

TEST_F(SdlVideoTest, PicturesAreStretchedToPowersOfTwo) {
  // The 3 x 5 picture is held as 4 x 8, the next powers of two, and drawn at that size.
  const LoadedTexture texture = video_.loadTexture(writePicture(3, 5));
  EXPECT_EQ(texture.width, 4);
  EXPECT_EQ(texture.height, 8);
  frame([&] { video_.draw({.texture = texture.id, .x = 10, .y = 20}); });
  EXPECT_EQ(pixel(10, 20), kGreen);
  EXPECT_EQ(pixel(13, 27), kRed);  // the stretched picture fills 4 x 8
  // The pixels just past the 4 x 8 area, at x = 14 and y = 28, show the black ground.
  EXPECT_EQ(pixel(14, 20), kBlack);
  EXPECT_EQ(pixel(10, 28), kBlack);
}

TEST_F(SdlVideoTest, MirroredDrawCoversTheSameColumnsFlipped) {
  const LoadedTexture texture = video_.loadTexture(writePicture(8, 8));
  frame([&] {
    video_.draw({.texture = texture.id, .x = 100, .y = 100});
    // With scaleX -1 drawn at x = 108, the picture covers columns 100 to 107, so its green column
    // lands at 107.
    video_.draw({.texture = texture.id, .scaleX = -1, .x = 100 + 8, .y = 200});
  });
  EXPECT_EQ(pixel(100, 100), kGreen);
  EXPECT_EQ(pixel(107, 100), kRed);
  EXPECT_EQ(pixel(100, 200), kRed);
  EXPECT_EQ(pixel(107, 200), kGreen);
  EXPECT_EQ(pixel(99, 200), kBlack);
  EXPECT_EQ(pixel(108, 200), kBlack);
}

TEST_F(SdlVideoTest, FullScreenScaleCoversTheScreen) {
  const LoadedTexture texture = video_.loadTexture(writePicture(640, 480));
  // A 640 x 480 picture is held as 1024 x 512; the full-screen scales bring it back to exactly 640
  // x 480 on screen.
  EXPECT_EQ(texture.width, 1024);
  EXPECT_EQ(texture.height, 512);
  frame([&] {
    video_.draw({.texture = texture.id, .scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY});
  });
  EXPECT_EQ(pixel(0, 0), kGreen);
  EXPECT_EQ(pixel(639, 0), kRed);
  EXPECT_EQ(pixel(639, 479), kRed);
  EXPECT_EQ(pixel(320, 479), kRed);
}

TEST_F(SdlVideoTest, RotationTurnsAboutTheTopLeftCorner) {
  const LoadedTexture texture = video_.loadTexture(writePicture(8, 8));
  // About pi radians, half a turn.
  frame([&] { video_.draw({.texture = texture.id, .rotation = 3.14159265f, .x = 300, .y = 300}); });
  // Half a turn about (300, 300) puts the picture above and left of that point, its first
  // column now on the right (the software renderer may round the edges by a pixel).
  EXPECT_EQ(pixel(295, 296), kRed);
  EXPECT_TRUE(pixel(298, 296) == kGreen || pixel(299, 296) == kGreen);
  EXPECT_EQ(pixel(303, 303), kBlack);
  EXPECT_EQ(pixel(304, 296), kBlack);
}

TEST_F(SdlVideoTest, ColourMultipliesThePictureAndAlphaBlends) {
  const LoadedTexture texture = video_.loadTexture(writePicture(8, 8));
  frame([&] {
    // An opaque black colour multiplies every pixel to black. 0x80FFFFFF keeps the red but draws
    // it at half alpha over the black ground.
    video_.draw({.texture = texture.id, .x = 0, .y = 0, .colour = 0xFF000000});
    video_.draw({.texture = texture.id, .x = 20, .y = 0, .colour = 0x80FFFFFF});
  });
  EXPECT_EQ(pixel(4, 4), kBlack);
  const Uint32 half = pixel(24, 4);
  EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 0x80, 2);
  // Red over black has no blue, so blue stays 0 after blending.
  EXPECT_EQ(half & 0xFF, 0u);
}

TEST_F(SdlVideoTest, TellsWhetherEveryPixelIsOpaque) {
  EXPECT_TRUE(video_.loadTexture(writePicture(3, 5)).opaque);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, kRed);
  SDL_Rect corner{3, 3, 1, 1};
  // One pixel at alpha 0xFE is enough to make the picture count as not opaque.
  SDL_FillRect(s, &corner, 0xFEFF0000);
  const std::string file = (dir_ / "glass.png").string();
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  EXPECT_FALSE(video_.loadTexture(file).opaque);
}

// Pictures become textures only when first drawn; what is drawn is what was loaded.
TEST_F(SdlVideoTest, APictureFirstDrawnAfterItsFileIsGoneStillShows) {
  const std::string file = writePicture(8, 8);
  const LoadedTexture texture = video_.loadTexture(file);
  fs::remove(file);
  frame([&] { video_.draw({.texture = texture.id, .x = 10, .y = 10}); });
  EXPECT_EQ(pixel(10, 10), kGreen);
  EXPECT_EQ(pixel(17, 17), kRed);
}

// Pictures of the largest sides load, each charged its textures, until all held would pass
// the bound; then a picture is refused with its reason.
TEST_F(SdlVideoTest, PicturesAtTheirLimitLoadUpToTheBoundOfAllHeld) {
  const std::string largest = writePicture(kLargestPictureSide, kLargestPictureSide);
  // Each load is charged its file size plus three textures of 4 bytes a pixel at the picture's
  // size.
  const std::size_t charge =
      fs::file_size(largest) + 3 * std::size_t{4} * kLargestPictureSide * kLargestPictureSide;
  std::vector<TextureId> loaded;
  // Loads as many largest pictures as fit while the running total stays within
  // kPicturesHeldAtOnce.
  for (std::size_t held = 0; held + charge <= kPicturesHeldAtOnce; held += charge) {
    const LoadedTexture picture = video_.loadTexture(largest);
    ASSERT_NE(picture.id, 0u) << "picture " << loaded.size() + 1;
    EXPECT_EQ(picture.width, static_cast<int>(kLargestPictureSide));
    loaded.push_back(picture.id);
  }
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(video_.loadTexture(largest).id, 0u);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("would take more than 256 MiB"),
            std::string::npos);
  // Releasing one picture gives back its charge, so exactly one more load fits.
  video_.releaseTexture(loaded.back());
  EXPECT_NE(video_.loadTexture(largest).id, 0u) << "a released picture gives its room back";
  // A side one past the limit is refused even though there is room.
  EXPECT_EQ(video_.loadTexture(writePicture(kLargestPictureSide + 1, 1)).id, 0u);
}

// Opaque pictures at full alpha are copied, everything else blended: over a coloured ground a
// picture's transparent corners show the ground at any alpha, and half alpha shows through
// even an opaque picture.
TEST_F(SdlVideoTest, OnlyOpaquePicturesAtFullAlphaCoverTheGround) {
  constexpr Uint32 kBlue = 0xFF0000FF;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, kBlue);
  std::string file = (dir_ / "ground.png").string();
  IMG_SavePNG(s, file.c_str());
  // Loaded before the surface is refilled; this passes only because textures are made from what
  // was loaded.
  const LoadedTexture ground = video_.loadTexture(file);
  SDL_FillRect(s, nullptr, kRed);
  for (const SDL_Rect& corner :
       {SDL_Rect{0, 0, 1, 1}, SDL_Rect{7, 0, 1, 1}, SDL_Rect{0, 7, 1, 1}, SDL_Rect{7, 7, 1, 1}}) {
    SDL_FillRect(s, &corner, 0x00000000);
  }
  file = (dir_ / "cornered.png").string();
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  const LoadedTexture cornered = video_.loadTexture(file);
  const LoadedTexture opaque = video_.loadTexture(writePicture(8, 8));
  ASSERT_FALSE(cornered.opaque);
  ASSERT_TRUE(opaque.opaque);

  struct Case {
    const LoadedTexture& picture;
    Uint32 colour;
    int cornerRed;  // expected at the picture's top-right corner, whose ground is blue
    int cornerBlue;
  };
  const Case cases[] = {
      {cornered, 0xFFFFFFFF, 0x00, 0xFF},
      {cornered, 0x80FFFFFF, 0x00, 0xFF},
      {opaque, 0xFFFFFFFF, 0xFF, 0x00},
      {opaque, 0x80FFFFFF, 0x80, 0x7F},
  };
  frame([&] {
    // The 8 x 8 ground scaled 80 by 60 covers the whole 640 x 480 frame.
    video_.draw({.texture = ground.id, .scaleX = 80, .scaleY = 60});
    for (int i = 0; i < 4; ++i) {
      video_.draw({.texture = cases[i].picture.id,
                   .x = 100.0f + 20 * i,
                   .y = 100,
                   .colour = cases[i].colour});
    }
  });
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Offset 7 is the picture's top-right pixel, which is transparent in the cornered picture.
    const Uint32 corner = pixel(100 + 20 * i + 7, 100);
    EXPECT_NEAR(static_cast<int>((corner >> 16) & 0xFF), cases[i].cornerRed, 2);
    EXPECT_EQ((corner >> 8) & 0xFF, 0u);
    EXPECT_NEAR(static_cast<int>(corner & 0xFF), cases[i].cornerBlue, 2);
  }
}

}  // namespace
