/*
 * Checks the installed game from outside, running commands through std::system via shell, which
 * gathers stdout and stderr from a file. The tests install with CMake into a folder and move it,
 * then check the layout and icon sizes. They run the game from an unrelated folder and compare
 * snapshots to show its data is untouched, and check the error a binary without data gives. They
 * also compare --help with the manual page and run the desktop and metainfo validators.
 * helpSections and manualSections turn both texts into the same Sections shape, so one equality
 * check covers every option.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

struct ShellRun {
  int status;
  std::string output;  // stdout and stderr together
};

ShellRun shell(const std::string& command) {
  const fs::path out = freshFolder("shell") / "output.txt";
  // Both streams go to one file. When the shell did not exit normally WIFEXITED is false, and that
  // case is reported as status -1.
  const int raw = std::system((command + " >" + out.string() + " 2>&1").c_str());
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove(out);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a fresh folder named after itself.
    dir_ = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  fs::path dir_;
};

// Every file under a folder with its size and time of change.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> snapshot(const fs::path& dir) {
  std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // Folders are recorded with size 0. Keys are full paths, so an added, removed, resized or
    // rewritten file makes two snapshots differ.
    const uintmax_t size = entry.is_regular_file() ? entry.file_size() : 0;
    files[entry.path().string()] = {size, entry.last_write_time()};
  }
  return files;
}

// A PNG's width and height, from its header.
std::pair<int, int> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Zeroed so a short or missing file reads as 0 by 0. In a PNG the 8-byte signature and the IHDR
  // length and type come first, so width sits at byte 16 and height at byte 20, both big-endian.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  return {word(16), word(20)};
}

// Installed into one folder and then moved to another, the game still finds its data, with
// no option, from any current folder, and changes nothing in it.
TEST_F(Installed, RunsFromAnyPrefixAndLeavesItsDataAlone) {
  const fs::path first = dir_ / "first";
  const ShellRun install = shell(std::string(CMAKE_COMMAND) + " --install " + ZELVO_BUILD_DIR +
                                 " --prefix " + first.string());
  ASSERT_EQ(install.status, 0) << install.output;
  const fs::path prefix = dir_ / "moved";
  // Renaming after install means any absolute path written at install time would point to a folder
  // that no longer exists.
  fs::rename(first, prefix);

  for (const char* file :
       {"bin/zelvo", "share/zelvo/Hit.png", "share/zelvo/key.txt", "share/zelvo/title.mid",
        "share/applications/org.zelvo.Zelvo.desktop", "share/metainfo/org.zelvo.Zelvo.metainfo.xml",
        "share/man/man6/zelvo.6", "share/doc/zelvo/LICENSE", "share/doc/zelvo/copyright"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  }
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon = prefix / "share/icons/hicolor" / folder / "apps/zelvo.png";
    EXPECT_EQ(pngSize(icon), std::make_pair(size, size)) << icon;
  }
  EXPECT_FALSE(fs::exists(prefix / "share/zelvo/icon-16.png"));
  EXPECT_FALSE(fs::exists(prefix / "share/zelvo/.stamp"));

  const auto before = snapshot(prefix / "share/zelvo");
  const fs::path work = dir_ / "work";
  fs::create_directories(work / "config");
  // The game runs from a separate folder with its data variable unset and its config folder
  // pointed at an empty one, so it must find its data from its own location. The screenshot and
  // trace land in the current folder.
  const ShellRun game = shell("cd " + work.string() + " && env -u ZELVO_DATA XDG_CONFIG_HOME=" +
                              (work / "config").string() + " " + (prefix / "bin/zelvo").string() +
                              " --headless --frames 60 --screenshot 30:shot.png --trace trace.tsv");
  EXPECT_EQ(game.status, 0) << game.output;
  EXPECT_TRUE(fs::exists(work / "shot.png"));
  EXPECT_TRUE(fs::exists(work / "trace.tsv"));
  // An equal snapshot shows no data file was added, removed or changed. The config folder staying
  // empty shows this headless run wrote no settings.
  EXPECT_EQ(snapshot(prefix / "share/zelvo"), before);
  EXPECT_TRUE(fs::is_empty(work / "config"));
}

TEST_F(Installed, MissingDataNamesWhereItLooked) {
  fs::create_directories(dir_ / "bin");
  fs::copy_file(ZELVO_BINARY, dir_ / "bin/zelvo");
  // A lone binary with neither bin/data nor share/zelvo must exit with 1 and name both paths it
  // tried.
  const ShellRun game = shell("env -u ZELVO_DATA " + (dir_ / "bin/zelvo").string() + " --headless");
  EXPECT_EQ(game.status, 1);
  EXPECT_NE(game.output.find("no data folder found"), std::string::npos) << game.output;
  EXPECT_NE(game.output.find((dir_ / "bin/data").string()), std::string::npos) << game.output;
  EXPECT_NE(game.output.find((dir_ / "share/zelvo").string()), std::string::npos) << game.output;
}

// Both texts as (heading, [(term, text)]) with words single-spaced: the help's "Options:"
// is the manual's OPTIONS section, an item's wrapped lines are one text.
using Items = std::vector<std::pair<std::string, std::string>>;
using Sections = std::vector<std::pair<std::string, Items>>;

// Splits on any whitespace and rejoins with single spaces, so line wraps and indentation do not
// matter.
std::string words(const std::string& text) {
  std::istringstream in(text);
  std::string word, out;
  while (in >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

Sections helpSections(const std::string& help) {
  Sections sections;
  std::istringstream in(help);
  std::string line;
  while (std::getline(in, line)) {
    // A heading is an unindented line ending in a colon, upper-cased to match the manual's .SH
    // titles. An item starts with exactly two spaces. Any other line, deeper-indented wraps and
    // blank lines included, joins the last item's text.
    if (!line.empty() && line.back() == ':' && line[0] != ' ') {
      std::string title = line.substr(0, line.size() - 1);
      for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      sections.push_back({title, {}});
    } else if (!sections.empty() && line.rfind("  ", 0) == 0 && line[2] != ' ') {
      // Terms stand from the third column, their texts from the 27th.
      constexpr size_t kTextColumn = 26;
      // A term running past column 26 is cut there, and its overflow moves into the text.
      sections.back().second.push_back(
          {words(line.substr(2, kTextColumn - 2)),
           words(line.size() > kTextColumn ? line.substr(kTextColumn) : "")});
    } else if (!sections.empty() && !sections.back().second.empty()) {
      std::string& text = sections.back().second.back().second;
      text = words(text + " " + line);
    }
  }
  return sections;
}

// Roff back to plain text: escapes and font changes away.
std::string plain(const std::string& roff) {
  std::string out;
  for (size_t i = 0; i < roff.size(); ++i) {
    if (roff.compare(i, 2, "\\f") == 0) {
      // Skipping two here plus the loop's own step drops three characters, as in \fB or \fR.
      i += 2;
    } else if (roff.compare(i, 2, "\\-") == 0) {
      out += '-';
      ++i;
    } else if (roff.compare(i, 2, "\\e") == 0) {
      out += '\\';
      ++i;
    } else if (roff.compare(i, 2, "\\&") == 0) {
      // \& is a zero-width escape and leaves nothing.
      ++i;
    } else {
      out += roff[i];
    }
  }
  return words(out);
}

Sections manualSections(const std::string& manual) {
  Sections sections;
  std::istringstream in(manual);
  std::string line;
  bool termNext = false;
  // These sections have no matching item list in the help, so they are removed after parsing.
  const std::set<std::string> skipped = {"NAME", "SYNOPSIS", "DESCRIPTION"};
  while (std::getline(in, line)) {
    if (line.rfind(".SH ", 0) == 0) {
      sections.push_back({line.substr(4), {}});
    } else if (line == ".TP") {
      termNext = true;
    } else if (termNext && !sections.empty()) {
      sections.back().second.push_back({plain(line), ""});
      termNext = false;
    } else if (!sections.empty() && !sections.back().second.empty()) {
      // Lines before a section's first .TP have no item to join and are dropped, as in the help.
      std::string& text = sections.back().second.back().second;
      text = words(text + " " + plain(line));
    }
  }
  std::erase_if(sections, [&](const auto& s) { return skipped.count(s.first) > 0; });
  return sections;
}

TEST(Manual, SaysWhatTheHelpSays) {
  const ShellRun help = shell(std::string(ZELVO_BINARY) + " --help");
  ASSERT_EQ(help.status, 0);
  const std::string manual = readText(ZELVO_MANPAGE);
  const Sections fromHelp = helpSections(help.output);
  ASSERT_GE(fromHelp.size(), 4u);
  EXPECT_EQ(fromHelp[0].first, "OPTIONS");
  EXPECT_EQ(fromHelp[0].second.front(),
            std::make_pair(std::string("--data DIR"),
                           std::string("data folder (else $ZELVO_DATA, else data/ beside the "
                                       "program, else ../share/zelvo/ beside the program)")));
  EXPECT_EQ(manualSections(manual), fromHelp);
  // The summary under the usage line is the manual's description.
  const std::string summary = help.output.substr(help.output.find('\n') + 1);
  // 16 is the length of ".SH DESCRIPTION\n", so the slice starts at the description's first line
  // and runs to the next .SH.
  const size_t described = manual.find(".SH DESCRIPTION\n") + 16;
  EXPECT_EQ(plain(manual.substr(described, manual.find(".SH", described) - described)),
            words(summary.substr(0, summary.find("\n\n"))));
}

TEST(DesktopFiles, PassTheirValidators) {
  const std::string packaging = std::string(ZELVO_SOURCE_DIR) + "/packaging/";
  // desktop-file-validate must print nothing. appstreamcli runs with --no-net, so it needs no
  // network, and any output with E: or W: counts as an error or warning.
  const ShellRun desktop = shell("desktop-file-validate " + packaging + "org.zelvo.Zelvo.desktop");
  EXPECT_EQ(desktop.status, 0) << desktop.output;
  EXPECT_EQ(desktop.output, "");
  const ShellRun metainfo =
      shell("appstreamcli validate --no-net " + packaging + "org.zelvo.Zelvo.metainfo.xml");
  EXPECT_EQ(metainfo.status, 0) << metainfo.output;
  EXPECT_EQ(metainfo.output.find("E:"), std::string::npos) << metainfo.output;
  EXPECT_EQ(metainfo.output.find("W:"), std::string::npos) << metainfo.output;
}

}  // namespace
