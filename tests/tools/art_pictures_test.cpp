#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
