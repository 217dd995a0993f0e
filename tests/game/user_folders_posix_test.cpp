/*
 * Checks that the config folder and settings file build on an absolute XDG_CONFIG_HOME, while a
 * relative XDG_DATA_HOME is passed over for $HOME/.local/share.
 */
#include "core/user_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/settings.h"

TEST(UserFiles, FoldersFollowXdgThenHome) {
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  const char* savedData = std::getenv("XDG_DATA_HOME");
  const std::string config = savedConfig ? savedConfig : "";
  const std::string data = savedData ? savedData : "";
  setenv("XDG_CONFIG_HOME", "/x/config", 1);
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(configFolder(), "/x/config/zelvo");
  EXPECT_EQ(settingsFile(), "/x/config/zelvo/settings.ini");
  EXPECT_EQ(dataHomeFolder(), std::string(std::getenv("HOME")) + "/.local/share/zelvo");
  // EXPECT failures do not return, so both variables are put back or unset as they were before
  // later tests run.
  savedConfig ? setenv("XDG_CONFIG_HOME", config.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  savedData ? setenv("XDG_DATA_HOME", data.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}
