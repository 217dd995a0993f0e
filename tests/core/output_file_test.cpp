/*
 * Checks that OutputFile and writeWholeFile replace a target only on commit. An uncommitted
 * OutputFile, even after writing 100000 bytes, leaves the earlier contents and no other file in
 * the folder. writeWholeFile replaces the contents. A full device, a folder or a missing folder
 * each give the system's reason text and leave no extra file behind.
 */
#include "core/output_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int filesIn(const fs::path& dir) {
  int files = 0;
  // Counts every entry, folders included; the entry itself is not used.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
  return files;
}

TEST(OutputFile, TakesTheTargetsPlaceOnlyWhenCommitted) {
  // The process id keeps concurrent runs apart.
  const fs::path dir = fs::temp_directory_path() / ("zelvo_output_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path target = dir / "out.txt";
  std::ofstream(target) << "earlier";
  {
    OutputFile out;
    ASSERT_TRUE(out.open(target.string()));
    // Larger than what is held before writing out.
    ASSERT_TRUE(out.write(std::string(100000, 'x')));
    EXPECT_EQ(contents(target), "earlier");
  }
  EXPECT_EQ(contents(target), "earlier") << "never committed";
  EXPECT_EQ(filesIn(dir), 1);

  std::string reason;
  ASSERT_TRUE(writeWholeFile(target.string(), "new", reason)) << reason;
  EXPECT_EQ(contents(target), "new");
  EXPECT_EQ(filesIn(dir), 1);

  struct Case {
    const char* name;
    fs::path target;
    const char* reason;
  } cases[] = {
      {"a full device", "/dev/full", "No space left on device"},
      {"a folder", dir, "a folder, not a file"},
      {"no such folder", dir / "none" / "out.txt", "No such file or directory"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(writeWholeFile(c.target.string(), "bytes", reason)) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
  }
  EXPECT_EQ(filesIn(dir), 1);
  fs::remove_all(dir);
}

}  // namespace
