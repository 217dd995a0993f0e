#include "media/picture_check.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> head = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (std::uint32_t side : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) head.push_back((side >> shift) & 0xFF);
  }
  return head;
}

TEST(PictureHeader, RefusesPicturesLargerThanTheGameCouldNeed) {
  std::vector<std::uint8_t> bmp = pngHeader(64, 64);
  bmp[1] = 'B';
  std::vector<std::uint8_t> cut = pngHeader(8, 8);
  cut.resize(20);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> head;
    const char* fault;  // empty: accepted
  } cases[] = {
      {"a screen", pngHeader(640, 480), ""},
      {"the largest side", pngHeader(4096, 1), ""},
      {"one pixel too wide", pngHeader(4097, 16), "4097 x 16 pixels, larger than 4096 x 4096"},
      {"30000 x 30000", pngHeader(30000, 30000), "30000 x 30000"},
      {"the largest header", pngHeader(0xFFFFFFFF, 0xFFFFFFFF), "4294967295 x 4294967295"},
      {"no pixels", pngHeader(0, 480), "without pixels"},
      {"not PNG", bmp, "not a PNG"},
      {"cut inside the header", cut, "not a PNG"},
  };
  for (const Case& c : cases) {
    const std::string fault = pictureHeaderFault(c.head);
    if (*c.fault == '\0') {
      EXPECT_EQ(fault, "") << c.name;
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
    }
  }
}

}  // namespace
