#include "core/user_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/system.h"
#include "game/records.h"
#include "game/settings.h"

namespace fs = std::filesystem;

// Settings, records and the personal key file live in %APPDATA%\zelvo, never beside the game.
TEST(UserFiles, FoldersAreTheApplicationDataFolder) {
  const std::string appData = std::getenv("APPDATA");
  const fs::path zelvo = utf8Path(appData) / "zelvo";
  EXPECT_EQ(utf8Path(configFolder()), zelvo);
  EXPECT_EQ(utf8Path(dataHomeFolder()), zelvo);
  EXPECT_EQ(utf8Path(settingsFile()), zelvo / "settings.ini");
  EXPECT_EQ(utf8Path(recordsFile()), zelvo / "records");

  // Without the variable, Windows' own record of the folder.
  setEnvironment("APPDATA", nullptr);
  const fs::path known = utf8Path(configFolder());
  setEnvironment("APPDATA", appData.c_str());
  EXPECT_TRUE(known.is_absolute()) << known;
  EXPECT_EQ(known.filename(), "zelvo");
}
