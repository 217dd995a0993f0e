/*
 * Builds PNG images byte by byte and checks what checkPicture makes of them. Whole pictures give
 * an empty fault and the length up to the end of IEND. Damaged, cut or oversized ones give a fault
 * whose text names the trouble. png lays out the signature, IHDR, any extra chunks, IDAT and IEND
 * in that order. Without extras that is 8 + 25 + 16 + 12 = 61 bytes whatever the sides, so IHDR
 * always ends at offset 33, where the damaged cases cut and patch.
 */
#include "media/picture_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void putBe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((value >> shift) & 0xFF);
}

// The standard CRC-32 that PNG uses (reflected polynomial, all-ones start, final inversion),
// worked out bit by bit.
std::uint32_t crcOf(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t byte : bytes) {
    c ^= byte;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

void putChunk(std::vector<std::uint8_t>& out, const std::string& name,
              const std::vector<std::uint8_t>& data) {
  putBe32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> named(name.begin(), name.end());
  named.insert(named.end(), data.begin(), data.end());
  out.insert(out.end(), named.begin(), named.end());
  // The CRC covers the four name bytes and the data but not the length, hence the separate named
  // buffer.
  putBe32(out, crcOf(named));
}

// The chunks of a picture; its pixel data need not decode, only frame.
std::vector<std::uint8_t> png(std::uint32_t width, std::uint32_t height,
                              const std::vector<std::uint8_t>& extraChunks = {}) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  putBe32(header, width);
  putBe32(header, height);
  // Bit depth 8, colour type 6, and zero compression, filter and interlace complete IHDR's 13
  // bytes.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  putChunk(out, "IHDR", header);
  out.insert(out.end(), extraChunks.begin(), extraChunks.end());
  putChunk(out, "IDAT", {0x78, 0x9C, 0x03, 0x00});
  putChunk(out, "IEND", {});
  return out;
}

std::vector<std::uint8_t> chunk(const std::string& name, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out;
  putChunk(out, name, data);
  return out;
}

// A text chunk whose length field claims more than follows it.
std::vector<std::uint8_t> textClaiming(std::uint32_t length) {
  std::vector<std::uint8_t> out;
  putBe32(out, length);
  // Only the name and three data bytes follow, with no CRC, so any claimed length above 3 runs
  // past the end.
  out.insert(out.end(), {'t', 'E', 'X', 't', 'a', 0, 'b'});
  return out;
}

TEST(CheckPicture, AcceptsWholePicturesOfSidesTheGameCouldNeed) {
  std::vector<std::uint8_t> trailing = png(8, 8);
  const std::size_t whole = trailing.size();
  trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::size_t length;
  } cases[] = {
      {"a screen", png(640, 480), png(640, 480).size()},
      {"the largest sides", png(kLargestPictureSide, kLargestPictureSide), png(1, 1).size()},
      {"with a text chunk", png(8, 8, chunk("tEXt", {'a', 0, 'b'})), whole + 15},
      {"bytes after IEND are left out", trailing, whole},
  };
  // A 3-byte tEXt chunk adds 12 + 3 = 15 bytes. The largest-sides case compares with png(1, 1)
  // because the size never depends on the sides.
  for (const Case& c : cases) {
    const PictureCheck check = checkPicture(c.bytes);
    EXPECT_EQ(check.fault, "") << c.name;
    EXPECT_EQ(check.length, c.length) << c.name;
  }
}

TEST(CheckPicture, RefusesDamagedOrOversizedPictures) {
  std::vector<std::uint8_t> badCrc = png(8, 8, chunk("gAMA", {0, 0, 0xB1, 0x8F}));
  // gAMA's length sits at 33, its name at 37 and its data at 41 to 44, so 33 + 12 = 45 is the
  // first CRC byte.
  badCrc[33 + 12] ^= 1;
  std::vector<std::uint8_t> bmp = png(8, 8);
  bmp[1] = 'B';
  const std::vector<std::uint8_t> whole = png(8, 8, chunk("tIME", {7, 0xEA, 12, 13, 10, 0, 0}));
  // tIME's 7 data bytes run from 41 to 47, so a 45-byte prefix ends inside its data.
  const std::vector<std::uint8_t> cutInTime(whole.begin(), whole.begin() + 45);
  std::vector<std::uint8_t> noEnd = png(8, 8);
  noEnd.resize(noEnd.size() - 12);
  std::vector<std::uint8_t> noPixels = png(8, 8);
  // Removes the IDAT chunk, 12 framing bytes plus 4 data bytes, which sits right after IHDR.
  noPixels.erase(noPixels.begin() + 33, noPixels.begin() + 33 + 16);
  std::vector<std::uint8_t> huge = png(8, 8);
  huge.resize(33);
  // 0x7FFFFFFF is the largest length PNG allows, so this chunk is only cut short.
  const std::vector<std::uint8_t> text = textClaiming(0x7FFFFFFF);
  huge.insert(huge.end(), text.begin(), text.end());
  std::vector<std::uint8_t> impossible = png(8, 8);
  impossible.resize(33);
  const std::vector<std::uint8_t> tooLong = textClaiming(0x80000000);
  impossible.insert(impossible.end(), tooLong.begin(), tooLong.end());
  // 16 more bytes make the fault come from the length itself, one past PNG's limit, rather than
  // from running out of input.
  impossible.resize(impossible.size() + 16);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* fault;
  } cases[] = {
      {"one pixel too wide", png(kLargestPictureSide + 1, 16), "1025 x 16 pixels, larger than"},
      {"the largest header", png(0xFFFFFFFF, 0xFFFFFFFF), "4294967295 x 4294967295"},
      {"no pixels", png(0, 480), "without pixels"},
      {"not PNG", bmp, "not a PNG"},
      {"cut inside the header", {bmp.begin(), bmp.begin() + 20}, "not a PNG"},
      {"cut inside an ancillary chunk", cutInTime, "cut inside a chunk tIME"},
      {"a text chunk claiming 2 GiB", huge, "cut inside a chunk tEXt"},
      {"a chunk longer than the format allows", impossible, "impossible length"},
      {"an ancillary chunk's CRC", badCrc, "gAMA fails its CRC"},
      {"no IEND", noEnd, "no IEND"},
      {"no IDAT", noPixels, "no pixel data"},
  };
  for (const Case& c : cases) {
    const std::string fault = checkPicture(c.bytes).fault;
    // Faults are matched by substring, and a failure prints the whole fault.
    EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
  }
}

}  // namespace
