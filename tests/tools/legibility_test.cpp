#include "art/legibility.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "art/palette.h"

namespace fs = std::filesystem;

namespace {

TEST(Legibility, ContrastRatiosFollowRelativeLuminance) {
  struct Case {
    std::uint32_t a, b;
    double ratio;
  } cases[] = {
      {0xFF000000, 0xFFFFFFFF, 21.0},
      {pal::ink, pal::ink, 1.0},
      {pal::plum, pal::ink, 1.66},  // the oil drop on the arena's dark hills
      {0xFFFF0000, 0xFF000000, 5.25},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.01);
  }
}

// A 16 x 16 drop: a plum disc in an ink outline, optionally with a light ring just inside.
Canvas drop(std::uint32_t rim) {
  Canvas c(16, 16);
  c.fillCircle(8, 8, 6, rim);
  c.fillCircle(8, 8, 5, pal::plum);
  c.outline(pal::ink);
  return c;
}

TEST(Legibility, AnEdgeShowsThroughItsOutlineOrTheRimInsideIt) {
  const Canvas plain = drop(pal::plum);
  EXPECT_DOUBLE_EQ(rimShareStandingOut(plain, pal::ink), 0);
  EXPECT_DOUBLE_EQ(rimShareStandingOut(plain, pal::yellow), 1);
  const Canvas rimmed = drop(pal::lavender);
  EXPECT_DOUBLE_EQ(rimShareStandingOut(rimmed, pal::ink), 1);
  EXPECT_DOUBLE_EQ(rimShareStandingOut(rimmed, pal::yellow), 1);
  // Nothing but a glow has no edge at all.
  Canvas glow(16, 16);
  glow.fillCircle(8, 8, 6, pal::glowWhite);
  EXPECT_DOUBLE_EQ(rimShareStandingOut(glow, pal::ink), 0);
}

TEST(Legibility, SeeThroughFiguresAreJudgedAsSeenOverTheGround) {
  // Grey shows on ink when opaque (4.1:1) but not at three quarters, mixed with the ink.
  const auto square = [](std::uint32_t colour) {
    Canvas c(8, 8);
    c.fillRect(1, 1, 6, 6, colour);
    return c;
  };
  EXPECT_DOUBLE_EQ(rimShareStandingOut(square(pal::grey), pal::ink), 1);
  EXPECT_DOUBLE_EQ(rimShareStandingOut(square(0xC07A7590), pal::ink), 0);
}

Canvas loadPicture(const std::string& file) {
  SDL_Surface* loaded = IMG_Load((fs::path(ZELVO_DATA_DIR) / file).c_str());
  if (!loaded) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  Canvas c(argb->w, argb->h);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) c.set(x, y, row[x]);
  }
  SDL_FreeSurface(argb);
  return c;
}

bool mentions(const std::vector<std::string>& faults, const std::string& a, const std::string& b) {
  for (const std::string& fault : faults) {
    if (fault.find(a) != std::string::npos && fault.find(b) != std::string::npos) return true;
  }
  return false;
}

// The game's own pictures pass; a picture or background made worse is named with the ground
// it is lost against.
TEST(Legibility, TheGeneratorsCheckNamesWhatVanishes) {
  std::map<std::string, Canvas> pictures;
  for (const auto& entry : fs::directory_iterator(ZELVO_DATA_DIR)) {
    if (entry.path().extension() != ".png") continue;
    pictures[entry.path().filename().string()] = loadPicture(entry.path().filename().string());
  }
  const auto check = [&] {
    PicturesByFile byFile;
    for (const auto& [file, picture] : pictures) byFile[file] = &picture;
    return legibilityFaults(byFile);
  };
  const std::vector<std::string> clean = check();
  EXPECT_TRUE(clean.empty()) << clean.front();

  pictures["oil8.png"] = drop(pal::plum);
  pictures["haikei2.png"].fillRect(500, 10, 40, 40, pal::slate);  // a rock under the score
  const std::vector<std::string> faults = check();
  EXPECT_TRUE(mentions(faults, "oil8.png vanishes against #1B1429", "haikei3.png"));
  EXPECT_TRUE(mentions(faults, "count0.png in red", "#4D4766 of the top rows of haikei2.png"));
  EXPECT_FALSE(mentions(faults, "oil7.png", ""));

  // Inside the edge: a body painted in the arena sun's orange or the clouds' white, and a
  // shot whose fill is as light as the sky, are named though their outlines show.
  pictures["neko1.png"].recolour(pal::silver, pal::orange);
  pictures["pandaf.png"].recolour(pal::orange, pal::white);
  Canvas paleShot(16, 16);
  paleShot.fillRect(2, 4, 12, 8, pal::lime);
  paleShot.outline(pal::ink);
  pictures["d1.png"] = paleShot;
  const std::vector<std::string> fills = check();
  EXPECT_TRUE(mentions(fills, "neko1.png's fill #F08B2B is the colour #F08B2B of haikei3.png", ""));
  EXPECT_TRUE(
      mentions(fills, "pandaf.png's fill #F6F3FF is the colour #F6F3FF of haikei1.png", ""));
  EXPECT_TRUE(mentions(fills, "d1.png's fill is lost on haikei1.png", ""));

  pictures.erase("tama3.png");
  EXPECT_TRUE(mentions(check(), "tama3.png is not painted", ""));
}

}  // namespace
