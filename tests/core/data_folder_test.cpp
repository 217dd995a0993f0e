/*
 * Tests where the data folder and key file are looked for, and how KeyInput reads button numbers,
 * using real folders under a scratch root. ScopedVariable sets or unsets an environment variable
 * for one scope and restores its earlier state, so each case sees only its own settings. The data
 * folder is taken from the given option, then ZELVO_DATA, then a data folder beside the program,
 * then share/zelvo under the prefix. A folder named on purpose is never replaced. Key files that
 * are not regular files are skipped with a message on stderr.
 */
#include "core/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/dialogs.h"
#include "fakes.h"
#include "media/key_input.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// Sets (or with nullopt unsets) an environment variable for one scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string now, because the pointer getenv returns may not stay
    // valid after a later setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    // A variable that was unset before is restored as unset, not as an empty string.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Points at the caller's name, which must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct Scratch {
  explicit Scratch(const std::string& name) : root(freshFolder(name)) {}
  // Creates the folder with any missing parents and returns its full path; an existing folder is
  // kept.
  std::string make(const std::string& dir) const {
    fs::create_directories(root / dir);
    return (root / dir).string();
  }
  fs::path root;
};

TEST(DataFolder, SearchOrderAndWhereItLooked) {
  Scratch s("search");
  const std::string bin = s.make("prefix/bin");
  const std::string beside = (s.root / "prefix/bin/data").string();
  const std::string share = (s.root / "prefix/share/zelvo").string();
  const std::string elsewhere = s.make("elsewhere");
  struct Case {
    const char* what;
    std::string given;
    std::optional<std::string> variable;
    bool besideExists;
    bool shareExists;
    std::string found;
    std::vector<std::string> looked;
  };
  // Each row gives a label, the given folder, the ZELVO_DATA value (nullopt: unset), which default
  // folders exist, the folder expected (empty: none) and every folder looked at, in order.
  const Case cases[] = {
      {"option first", elsewhere, beside, true, true, elsewhere, {elsewhere}},
      {"then the variable", "", elsewhere, true, true, elsewhere, {elsewhere}},
      {"empty variable is unset", "", "", true, true, beside, {beside}},
      {"then beside the program", "", std::nullopt, true, true, beside, {beside}},
      {"then installed", "", std::nullopt, false, true, share, {beside, share}},
      {"nowhere", "", std::nullopt, false, false, "", {beside, share}},
      // A folder named on purpose is never passed over for another.
      {"missing option", "/no/such/dir", elsewhere, true, true, "", {"/no/such/dir"}},
      {"missing variable", "", "/no/such/dir", true, true, "", {"/no/such/dir"}},
  };
  for (const Case& c : cases) {
    // Both default folders are removed and remade per case, so one case's folders never carry into
    // the next.
    fs::remove_all(beside);
    fs::remove_all(s.root / "prefix/share");
    if (c.besideExists) s.make("prefix/bin/data");
    if (c.shareExists) s.make("prefix/share/zelvo");
    // Destroyed at the end of each pass, so ZELVO_DATA is restored before the next case.
    ScopedVariable variable("ZELVO_DATA", c.variable);
    // bin stands for the program's own folder; the beside and installed folders are found from it.
    const DataFolderSearch search = findDataFolder(c.given, bin);
    EXPECT_EQ(search.folder, c.found) << c.what;
    EXPECT_EQ(search.looked, c.looked) << c.what;
  }
}

TEST(KeyFile, PersonalFileComesBeforeTheDataFolder) {
  Scratch s("key");
  const std::string home = s.make("home");
  const std::string config = s.make("config");
  const std::string homeKey = home + "/.config/zelvo/key.txt";
  const std::string configKey = config + "/zelvo/key.txt";
  struct Case {
    const char* what;
    std::optional<std::string> xdgConfigHome;
    bool homeKeyExists;
    bool configKeyExists;
    std::string found;
  };
  // When XDG_CONFIG_HOME is absolute, ~/.config is not consulted: in the second row the home file
  // exists, yet the data folder's key.txt is chosen. A relative value counts as unset, so
  // ~/.config is used.
  const Case cases[] = {
      {"XDG_CONFIG_HOME", config, true, true, configKey},
      {"not there: data folder", config, true, false, "key.txt"},
      {"default ~/.config", std::nullopt, true, false, homeKey},
      {"empty is unset", "", true, false, homeKey},
      {"relative is ignored", "config", true, true, homeKey},
      {"none anywhere", std::nullopt, false, false, "key.txt"},
  };
  for (const Case& c : cases) {
    fs::remove_all(s.root / "home/.config");
    fs::remove_all(s.root / "config/zelvo");
    if (c.homeKeyExists) {
      s.make("home/.config/zelvo");
      std::ofstream(homeKey) << "1";
    }
    if (c.configKeyExists) {
      s.make("config/zelvo");
      std::ofstream(configKey) << "2";
    }
    // HOME points at the scratch home, so the user's real config is never read.
    ScopedVariable homeVariable("HOME", home);
    ScopedVariable configVariable("XDG_CONFIG_HOME", c.xdgConfigHome);
    EXPECT_EQ(findKeyFile(), c.found) << c.what;
  }
}

TEST(KeyFile, InputReadsThePersonalButtonNumbers) {
  Scratch s("key_input");
  const fs::path previous = fs::current_path();
  fs::current_path(s.make("data"));
  // Written relative to the working folder, which is now the scratch data folder.
  std::ofstream("key.txt") << "1 2 3 4";
  s.make("config/zelvo");
  std::ofstream(s.root / "config/zelvo/key.txt") << "7 8";
  ScopedVariable configVariable("XDG_CONFIG_HOME", (s.root / "config").string());
  TestInput input;
  LoggedDialogs dialogs;
  // The personal file gives two numbers; the other two buttons stay 0 rather than being taken from
  // the data folder's file.
  EXPECT_EQ(KeyInput(input, dialogs).buttonNumbers, (std::array<int, 4>{7, 8, 0, 0}));
  // A replay plays the same for everyone: it reads the data folder's key file only.
  EXPECT_EQ(KeyInput(input, dialogs, PersonalFiles::Ignored).buttonNumbers,
            (std::array<int, 4>{1, 2, 3, 4}));
  fs::remove(s.root / "config/zelvo/key.txt");
  EXPECT_EQ(KeyInput(input, dialogs).buttonNumbers, (std::array<int, 4>{1, 2, 3, 4}));

  // A personal file that cannot be read gives way to the data folder's, and says so; a FIFO
  // would wait for a writer forever if it were opened as files usually are.
  ASSERT_EQ(::mkfifo((s.root / "config/zelvo/key.txt").c_str(), 0600), 0);
  ::testing::internal::CaptureStderr();
  // The FIFO stands where the personal file was, so it must be refused without being opened, with
  // 1 2 3 4 taken from the data folder instead.
  EXPECT_EQ(KeyInput(input, dialogs).buttonNumbers, (std::array<int, 4>{1, 2, 3, 4}));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("config/zelvo/key.txt: not a regular file; reading key.txt of the data "
                      "folder instead"),
            std::string::npos)
      << said;
  // So does a FIFO in the data folder: no button is set.
  fs::remove(s.root / "config/zelvo/key.txt");
  fs::remove("key.txt");
  // With no regular key file anywhere, all four button numbers stay 0.
  ASSERT_EQ(::mkfifo("key.txt", 0600), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KeyInput(input, dialogs).buttonNumbers, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("key.txt: not a regular file"),
            std::string::npos);
  // Restores the working folder changed at the start, for the tests that follow.
  fs::current_path(previous);
}

}  // namespace
