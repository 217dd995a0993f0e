/*
 * Checks the game's generated pictures and the tool that generates them. Every picture the game
 * loads must be a full-screen 640 x 480 image or have power-of-two sides. Each listed sprite's
 * artwork must fill its collision box enough, and must reach the box's bottom row if it stands,
 * whichever way it faces. Broken art sources must make the generator exit with status 1, naming
 * the file and line. The generator runs as a separate process whose exit status and standard error
 * are captured.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/game_pictures.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

bool powerOfTwo(int n) {
  // Clearing the lowest set bit leaves zero only for powers of two: 32 & 31 is 0, while 48 & 47 is
  // 32. Zero is excluded because 0 & -1 is also 0.
  return n > 0 && (n & (n - 1)) == 0;
}

// Every picture the game opens, as its parts' tables list them: full-screen pictures at
// 640 x 480, every other one at the power-of-two size it is drawn at.
TEST(ArtPictures, EveryPictureTheGameOpensIsAPngOfTheAssumedSize) {
  const std::set<std::string> files = picturesTheGameLoads();
  // Requiring more than 100 names keeps an empty or cut-down list from passing with nothing
  // checked.
  EXPECT_GT(files.size(), 100u);
  for (const std::string& name : files) {
    const fs::path file = fs::path(ZELVO_DATA_DIR) / name;
    SDL_Surface* picture = IMG_Load(file.c_str());
    // The assert ends the test before a null surface could be dereferenced.
    ASSERT_NE(picture, nullptr) << name << ": " << IMG_GetError();
    const bool fullScreen = picture->w == 640 && picture->h == 480;
    EXPECT_TRUE(fullScreen || (powerOfTwo(picture->w) && powerOfTwo(picture->h)))
        << name << " is " << picture->w << " x " << picture->h;
    SDL_FreeSurface(picture);
  }
}

// Where the game draws a sprite: the picture's top-left lies drawOffset left of and above
// the collision box; mirrored, the picture is flipped within pictureWidth, so the box covers
// columns pictureWidth - width .. pictureWidth - 1 of the file.
struct Placement {
  std::string file;
  // Size of the collision box in pixels.
  int width, height;
  int drawOffsetX, drawOffsetY;
  // Width within which the picture is flipped when mirrored.
  int pictureWidth;
  bool mirrors;
  // True when the box's bottom row must contain an opaque pixel.
  bool standsOnFloor;
};

// For example, `panda1.png` has a 23-wide box starting at column 8, covering columns 8..30.
// Mirrored, it starts at 32 - 23 = 9 and covers 9..31.
const Placement kPlacements[] = {
    {"meca_s.png", 20, 32, 14, 32, 32, true, true},
    {"meca_w1.png", 20, 32, 14, 32, 32, true, true},
    {"meca_d1.png", 20, 32, 14, 32, 32, true, true},
    {"meca_a3.png", 20, 32, 14, 32, 32, true, true},
    {"meca_damage.png", 20, 32, 14, 32, 32, true, true},
    {"boss1.png", 52, 44, 7, 19, 32, false, true},
    {"start1.png", 52, 44, 7, 19, 32, false, true},
    {"pandaf.png", 27, 35, 19, 30, 45, true, true},
    {"pakkun.png", 32, 32, 5, 0, 32, false, true},
    {"tavori1.png", 32, 32, 0, 4, 32, true, false},
    {"tavori2.png", 32, 32, 0, 4, 32, true, false},
    {"moong1.png", 43, 43, 6, 15, 32, false, false},
    {"bemuro1.png", 32, 32, 5, 2, 32, true, true},  // the mimic
    {"bemuro2.png", 24, 29, 6, 3, 32, true, true},  // the final boss
    {"dog1.png", 27, 27, 6, 7, 32, true, true},
    {"dog.png", 27, 27, 6, 7, 32, true, true},
    {"haku.png", 26, 30, 3, 3, 32, false, true},
    {"hatu1.png", 26, 30, 3, 3, 32, false, true},
    {"panda1.png", 23, 32, 8, 0, 32, true, true},
    {"kuma1.png", 23, 32, 7, 0, 32, true, true},
    {"nekos1.png", 32, 32, 0, 0, 32, true, true},
    {"nekos4.png", 32, 32, 0, 0, 32, true, true},
    {"neko1.png", 256, 256, 0, 0, 256, true, true},
    {"oil1.png", 64, 50, 0, 15, 64, true, true},
    {"oil5.png", 64, 50, 0, 15, 64, true, true},  // dashing
    {"miko01.png", 40, 44, 12, 20, 50, false, true},
    {"miko_b01.png", 40, 44, 12, 20, 50, false, true},
};

SDL_Surface* loadArgb(const std::string& file) {
  SDL_Surface* loaded = IMG_Load((fs::path(ZELVO_DATA_DIR) / file).c_str());
  if (!loaded) return nullptr;
  // Converting to ARGB8888 makes every pixel one 32-bit word with alpha in the top byte, which
  // `opaque` relies on. The caller frees the result.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

bool opaque(SDL_Surface* s, int x, int y) {
  // Pixels outside the picture count as transparent, so a box reaching past the edge lowers
  // coverage instead of reading outside the pixel buffer.
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
  const auto* row =
      reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  // Any nonzero alpha counts, so half-transparent pixels cover the box as well.
  return (row[x] >> 24) != 0;
}

// The share of the box's pixels the artwork covers, with the box's left column in the file.
double coverage(SDL_Surface* s, const Placement& p, int left) {
  int covered = 0;
  // The rows are the same in both views, because mirroring flips only horizontally.
  for (int y = p.drawOffsetY; y < p.drawOffsetY + p.height; ++y) {
    for (int x = left; x < left + p.width; ++x) covered += opaque(s, x, y);
  }
  // For a 20 x 32 box of 640 pixels, the 0.3 threshold needs at least 192 opaque ones.
  return static_cast<double>(covered) / (p.width * p.height);
}

bool touchesBottom(SDL_Surface* s, const Placement& p, int left) {
  // For `panda1.png`, the offset is 0 and the height 32, so the bottom row is 31.
  const int bottom = p.drawOffsetY + p.height - 1;
  for (int x = left; x < left + p.width; ++x) {
    if (opaque(s, x, bottom)) return true;
  }
  return false;
}

TEST(ArtPictures, SpritesSitOnTheirCollisionBoxesFacingEitherWay) {
  for (const Placement& p : kPlacements) {
    SDL_Surface* s = loadArgb(p.file);
    ASSERT_NE(s, nullptr) << p.file;
    std::vector<std::pair<int, std::string>> views = {{p.drawOffsetX, p.file}};
    // Following the struct comment, the mirrored box's left column is `pictureWidth - width`.
    if (p.mirrors) views.push_back({p.pictureWidth - p.width, p.file + " mirrored"});
    for (const auto& [left, name] : views) {
      EXPECT_GE(coverage(s, p, left), 0.3) << name << " leaves its box bare";
      if (p.standsOnFloor) {
        EXPECT_TRUE(touchesBottom(s, p, left)) << name << " floats";
      }
    }
    SDL_FreeSurface(s);
  }
}

struct ProgramRun {
  // Exit code of the generator, or -1 when it did not exit normally.
  int status;
  std::string errors;
};

// Runs the data generator on an art folder built by the test.
ProgramRun generate(const fs::path& assets, const fs::path& data) {
  // The generator is expected next to the game binary in the build folder.
  const fs::path generator = fs::path(ZELVO_BINARY).parent_path() / "zelvo_datagen";
  const fs::path errFile = assets / "stderr.txt";
  const std::string command = generator.string() + " " + assets.string() + " " + data.string() +
                              " 2>" + errFile.string() + " >/dev/null";
  const int raw = std::system(command.c_str());
  std::ifstream in(errFile);
  std::stringstream errors;
  errors << in.rdbuf();
  // `WIFEXITED` separates a normal exit from one ended by a signal.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, errors.str()};
}

TEST(ArtPictures, BrokenArtSourcesStopTheGeneratorWithTheirPlace) {
  // The real art sources sit two folders above the fixtures folder, in `assets/art`.
  const fs::path realArt = fs::path(ZELVO_FIXTURES).parent_path().parent_path() / "assets" / "art";
  // Each source is written alone as `zz.txt`, and the expected message gives that file and the
  // line where the problem is found.
  struct Case {
    std::string source;
    std::string message;
  } cases[] = {
      {"[meca body]\n..kx\n", "zz.txt:2: 'x' is not a palette colour"},
      {"[meca body]\n..kk\n..k\n", "zz.txt:3: row of 3 characters in block [meca body]"},
      {"[extra]\n..\n\n[extra]\n..\n", "zz.txt:4: block [extra] is defined twice"},
      {"..kk\n", "zz.txt:1: grid row outside a [name] block"},
      {"[empty]\n\n", "zz.txt:1: block [empty] has no rows"},
  };
  for (const Case& c : cases) {
    // A fresh folder per case keeps one case's files from reaching the next.
    const fs::path dir = freshFolder("art_sources");
    fs::create_directories(dir / "assets" / "art");
    std::ofstream(dir / "assets" / "art" / "zz.txt") << c.source;
    const ProgramRun run = generate(dir / "assets", dir / "data");
    EXPECT_EQ(run.status, 1) << c.source;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
  }
  // A picture whose grid no source holds is named with the grid it lacks.
  const fs::path dir = freshFolder("art_sources");
  fs::create_directories(dir / "assets");
  // The real art is copied so that everything is complete except for the single change below.
  fs::copy(realArt, dir / "assets" / "art");
  std::ifstream in(realArt / "meca.txt");
  std::stringstream text;
  text << in.rdbuf();
  std::string meca = text.str();
  // The value 11 is the length of "[meca pack]". If the text lacks that name, `find` returns npos
  // and `replace` throws `std::out_of_range`.
  meca.replace(meca.find("[meca pack]"), 11, "[meca bag]");
  std::ofstream(dir / "assets" / "art" / "meca.txt") << meca;
  const ProgramRun run = generate(dir / "assets", dir / "data");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("needs art that assets/art lacks: [meca pack]"), std::string::npos)
      << run.errors;
}

}  // namespace
