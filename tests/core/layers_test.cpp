/*
 * Enforces layering over the source tree. For each listed folder under src, every file's quoted
 * include of the form "folder/..." may name only folders in that layer's list. core may include
 * core only, and media may include core and media. The game folders may include any of the nine
 * folders in kGame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders a source folder may include: its own and those below it in the layers.
struct Layer {
  const char* folder;
  std::vector<std::string> mayInclude;
};

// core knows nothing of the project, media only core, and only the program includes app.
const std::vector<std::string> kGame = {"core", "media", "entity", "map",  "player",
                                        "shot", "enemy", "game",   "world"};
const Layer kLayers[] = {
    {"core", {"core"}}, {"media", {"core", "media"}},
    {"entity", kGame},  {"map", kGame},
    {"player", kGame},  {"shot", kGame},
    {"enemy", kGame},   {"game", kGame},
    {"world", kGame},
};

std::vector<std::string> includedFolders(const fs::path& file) {
  // Matches a quoted include whose path starts with a lowercase folder name and a slash;
  // angle-bracket includes and includes without a folder are not checked.
  static const std::regex include(R"re(^\s*#\s*include\s+"([a-z_]+)/)re");
  std::vector<std::string> folders;
  std::ifstream in(file);
  std::string line;
  std::smatch match;
  while (std::getline(in, line))
    if (std::regex_search(line, match, include)) folders.push_back(match[1]);
  return folders;
}

}  // namespace

TEST(Layers, EachSourceFolderIncludesOnlyTheLayersBelowIt) {
  const fs::path src = fs::path(ZELVO_SOURCE_DIR) / "src";
  for (const Layer& layer : kLayers) {
    ASSERT_TRUE(fs::is_directory(src / layer.folder)) << layer.folder;
    for (const auto& entry : fs::recursive_directory_iterator(src / layer.folder)) {
      // Skips folders and other entries of the recursive walk that are not regular files.
      if (!entry.is_regular_file()) continue;
      for (const std::string& folder : includedFolders(entry.path())) {
        const bool allowed = std::find(layer.mayInclude.begin(), layer.mayInclude.end(), folder) !=
                             layer.mayInclude.end();
        EXPECT_TRUE(allowed) << entry.path() << " includes " << folder << "/";
      }
    }
  }
}
