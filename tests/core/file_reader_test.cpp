/*
 * Tests readFileBytes, which returns a FileRead result and fills a byte vector and a reason, and
 * regularFileFault, which returns a reason or an empty string. The paths are a regular file, a
 * folder, a device, a missing path, FIFOs, a symlink loop and a path through a file. Only the
 * regular file within the size limit is read. Each CannotOpen case must give the same reason from
 * both functions.
 */
#include "core/file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(ReadFileBytes, ReadsRegularFilesOnlyAndNeverThrows) {
  const fs::path dir = freshFolder("reader");
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "four.bin", std::ios::binary) << "abcd";
  // Opened for reading as a FIFO is, it would wait for a writer forever.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Two links pointing at each other, so following either one ends in a loop.
  fs::create_symlink("loop_b", dir / "loop_a");
  fs::create_symlink("loop_a", dir / "loop_b");
  // A link to the FIFO must be judged by what it points to, giving "not a regular file".
  fs::create_symlink("fifo", dir / "link_to_fifo");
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
      {"a FIFO", dir / "fifo", 100, FileRead::CannotOpen, "not a regular file"},
      {"a link to a FIFO", dir / "link_to_fifo", 100, FileRead::CannotOpen, "not a regular file"},
      {"a symlink loop", dir / "loop_a", 100, FileRead::CannotOpen, "symbolic links"},
      {"inside a file", dir / "four.bin" / "x", 100, FileRead::CannotOpen, "no such file"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    EXPECT_EQ(readFileBytes(c.file.string(), c.maxBytes, bytes, reason), c.result) << c.name;
    // For Read the expected reason is empty, which find matches at position 0, so any reason
    // passes.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    if (c.result == FileRead::Read) {
      EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}));
    }
    // The check for files a library opens by name says the same.
    if (c.result == FileRead::CannotOpen) {
      EXPECT_NE(regularFileFault(c.file.string()).find(c.reason), std::string::npos) << c.name;
    }
  }
  EXPECT_EQ(regularFileFault((dir / "four.bin").string()), "");
  fs::remove_all(dir);
}

}  // namespace

TEST(ReadFileBytes, GivesTheReasonAFileCannotBeRead) {
  // Root is not stopped by permission bits, so the open would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const fs::path file =
      fs::temp_directory_path() / ("zelvo_unreadable_" + std::to_string(getpid()));
  std::ofstream(file) << "1";
  fs::permissions(file, fs::perms::none);
  std::vector<std::uint8_t> bytes;
  std::string reason;
  EXPECT_EQ(readFileBytes(file.string(), 100, bytes, reason), FileRead::CannotOpen);
  EXPECT_EQ(reason, "Permission denied");
  fs::remove(file);
}
