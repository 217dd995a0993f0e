#include "core/file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(ReadFileBytes, ReadsRegularFilesOnlyAndNeverThrows) {
  const fs::path dir = freshFolder("reader");
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "four.bin", std::ios::binary) << "abcd";
  struct Case {
    const char* name;
    fs::path file;
    std::size_t maxBytes;
    FileRead result;
    const char* reason;
  } cases[] = {
      {"a file", dir / "four.bin", 4, FileRead::Read, ""},
      {"a file one byte too large", dir / "four.bin", 3, FileRead::TooLarge, "larger than 3"},
      {"a folder", dir / "folder", 100, FileRead::CannotOpen, "a folder"},
      {"a device", "/dev/null", 100, FileRead::CannotOpen, "not a regular file"},
      {"nothing", dir / "none.bin", 100, FileRead::CannotOpen, "no such file"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    EXPECT_EQ(readFileBytes(c.file.string(), c.maxBytes, bytes, reason), c.result) << c.name;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    if (c.result == FileRead::Read) {
      EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}));
    }
  }
  fs::remove_all(dir);
}

}  // namespace
