#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

struct Expected {
  std::string file;
  int width;
  int height;
};

std::string numbered(const char* format, int n) {
  char name[32];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

// Every picture the game opens, at the file size the game's drawing assumes: sprites sized
// to the power of two they are drawn at, full-screen pictures 640 x 480.
std::vector<Expected> gamePictures() {
  std::vector<Expected> all = {
      {"Hit.png", 256, 256},      {"time.png", 64, 32},        {"score.png", 64, 32},
      {"score2.png", 256, 32},    {"gameover.png", 640, 480},  {"title.png", 640, 480},
      {"haikei1.png", 640, 480},  {"haikei2.png", 640, 480},   {"haikei3.png", 640, 480},
      {"haikei4.png", 640, 480},  {"Wall1.png", 32, 32},       {"meca_s.png", 64, 64},
      {"meca_w1.png", 64, 64},    {"meca_w2.png", 64, 64},     {"meca_d1.png", 64, 64},
      {"meca_a1.png", 64, 64},    {"meca_a2.png", 64, 64},     {"meca_a3.png", 64, 64},
      {"meca_ad.png", 64, 64},    {"meca_damage.png", 64, 64}, {"meca_deth1.png", 64, 64},
      {"meca_deth2.png", 64, 64}, {"meca_deth3.png", 64, 64},  {"weapon1.png", 32, 32},
      {"weapon2.png", 32, 32},    {"tama1.png", 16, 16},       {"tama12.png", 16, 16},
      {"hatu2.png", 32, 32},      {"tyun2.png", 32, 32},       {"d1.png", 16, 16},
      {"d2.png", 16, 16},         {"cut.png", 512, 256},       {"cutback.png", 640, 480},
      {"fruth.png", 512, 256},    {"neko5.png", 64, 64},       {"tama4.png", 32, 32},
      {"tama5.png", 16, 16},      {"tama6.png", 64, 64},       {"oil7.png", 32, 32},
      {"oil8.png", 16, 16},       {"tama7.png", 64, 64},       {"tama8.png", 64, 128},
      {"tama9.png", 64, 256},     {"tama11.png", 16, 16},      {"tama3.png", 16, 16},
      {"tama2.png", 16, 16},      {"tama13.png", 16, 16},      {"tama14.png", 16, 16},
      {"tavori1.png", 32, 64},    {"tavori2.png", 32, 64},     {"pandaf.png", 64, 128},
      {"pakkun.png", 64, 32},     {"moong1.png", 64, 64},      {"bemuro1.png", 64, 64},
      {"bemuro2.png", 64, 64},    {"dog1.png", 64, 64},        {"dog2.png", 64, 64},
      {"dog.png", 64, 64},        {"haku.png", 32, 64},        {"hatu1.png", 32, 64},
      {"tyun1.png", 32, 64},      {"panda1.png", 32, 32},      {"panda2.png", 32, 32},
      {"kuma1.png", 32, 32},      {"kuma2.png", 32, 32},       {"start1.png", 64, 64},
      {"start2.png", 64, 64},     {"start3.png", 64, 64},      {"boss1.png", 64, 64},
      {"deth01.png", 128, 128},   {"deth02.png", 128, 128},
  };
  for (int n = 0; n <= 9; ++n) all.push_back({numbered("count%d.png", n), 32, 32});
  for (int n = 1; n <= 10; ++n) all.push_back({numbered("end%d.png", n), 640, 480});
  for (int n = 1; n <= 4; ++n) all.push_back({numbered("change%d.png", n), 512, 256});
  for (int n = 0; n <= 5; ++n) all.push_back({numbered("milk%d.png", n), 32, 64});
  for (int n = 1; n <= 5; ++n) all.push_back({numbered("kofe%d.png", n), 32, 64});
  for (int n = 1; n <= 4; ++n) all.push_back({numbered("nekos%d.png", n), 32, 32});
  for (int n = 1; n <= 4; ++n) all.push_back({numbered("neko%d.png", n), 256, 256});
  for (int n = 1; n <= 9; ++n) all.push_back({numbered("miko%02d.png", n), 64, 64});
  for (int n = 1; n <= 9; ++n) all.push_back({numbered("miko_b%02d.png", n), 64, 64});
  for (int n : {1, 2, 3, 4, 5, 6, 9}) all.push_back({numbered("oil%d.png", n), 64, 128});
  return all;
}

TEST(ArtPictures, EveryPictureTheGameOpensIsAPngOfTheAssumedSize) {
  for (const Expected& expected : gamePictures()) {
    const fs::path file = fs::path(ZELVO_DATA_DIR) / expected.file;
    SDL_Surface* picture = IMG_Load(file.c_str());
    ASSERT_NE(picture, nullptr) << expected.file << ": " << IMG_GetError();
    EXPECT_EQ(picture->w, expected.width) << expected.file;
    EXPECT_EQ(picture->h, expected.height) << expected.file;
    SDL_FreeSurface(picture);
  }
}

// Where the game draws a sprite: the picture's top-left lies drawOffset left of and above
// the collision box; mirrored, the picture is flipped within pictureWidth, so the box covers
// columns pictureWidth - width .. pictureWidth - 1 of the file.
struct Placement {
  std::string file;
  int width, height;
  int drawOffsetX, drawOffsetY;
  int pictureWidth;
  bool mirrors;
  bool standsOnFloor;
};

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
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

bool opaque(SDL_Surface* s, int x, int y) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
  const auto* row =
      reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  return (row[x] >> 24) != 0;
}

// The share of the box's pixels the artwork covers, with the box's left column in the file.
double coverage(SDL_Surface* s, const Placement& p, int left) {
  int covered = 0;
  for (int y = p.drawOffsetY; y < p.drawOffsetY + p.height; ++y) {
    for (int x = left; x < left + p.width; ++x) covered += opaque(s, x, y);
  }
  return static_cast<double>(covered) / (p.width * p.height);
}

bool touchesBottom(SDL_Surface* s, const Placement& p, int left) {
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
  int status;
  std::string errors;
};

// Runs the data generator on an art folder built by the test.
ProgramRun generate(const fs::path& assets, const fs::path& data) {
  const fs::path generator = fs::path(ZELVO_BINARY).parent_path() / "zelvo_datagen";
  const fs::path errFile = assets / "stderr.txt";
  const std::string command = generator.string() + " " + assets.string() + " " + data.string() +
                              " 2>" + errFile.string() + " >/dev/null";
  const int raw = std::system(command.c_str());
  std::ifstream in(errFile);
  std::stringstream errors;
  errors << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, errors.str()};
}

TEST(ArtPictures, BrokenArtSourcesStopTheGeneratorWithTheirPlace) {
  const fs::path realArt = fs::path(ZELVO_FIXTURES).parent_path().parent_path() / "assets" / "art";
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
  fs::copy(realArt, dir / "assets" / "art");
  std::ifstream in(realArt / "meca.txt");
  std::stringstream text;
  text << in.rdbuf();
  std::string meca = text.str();
  meca.replace(meca.find("[meca pack]"), 11, "[meca bag]");
  std::ofstream(dir / "assets" / "art" / "meca.txt") << meca;
  const ProgramRun run = generate(dir / "assets", dir / "data");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("needs art that assets/art lacks: [meca pack]"), std::string::npos)
      << run.errors;
}

}  // namespace
