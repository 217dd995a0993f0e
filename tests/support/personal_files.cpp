/*
 * Builds a player's home filled with unusual values in every personal file the game reads: the
 * controller keys, the settings, a controller database and the records. It also returns the shell
 * environment that points a program at that home. `filesUnder` snapshots a folder's contents, so a
 * test can compare it before and after a run.
 */
#include "personal_files.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A pad mapped back to front, as someone with an unusual controller might keep it.
constexpr const char* kOddMapping =
    "03000000de2800000112000001000000,Odd Pad,a:b3,b:b2,x:b1,y:b0,start:b6,back:b7,"
    "leftx:a1,lefty:a0,dpup:h0.4,dpdown:h0.1,dpleft:h0.2,dpright:h0.8,platform:Linux,";

// Parent folders are made first, because the home starts empty. Binary mode writes each "\n"
// exactly as given.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

PersonalHome writeOddPersonalFiles(const fs::path& home) {
  const fs::path config = home / ".config" / "zelvo";
  const fs::path data = home / ".local" / "share" / "zelvo";
  write(config / "key.txt", "9 9 9 9\n");
  // Every line differs from what a fresh install would hold, and the last line's key is none of
  // the setting names above it.
  write(config / "settings.ini",
        "# a player's own settings: every one changed\n"
        "music_volume = 0\n"
        "effects_volume = 3\n"
        "full_screen = on\n"
        "window_scale = 4\n"
        "whole_number_scaling = on\n"
        "key_up = W\n"
        "key_down = S\n"
        "key_left = A\n"
        "key_right = D\n"
        "key_jump = Space\n"
        "key_attack = J\n"
        "key_dash = K\n"
        "key_weapon = L\n"
        "key_pause = Q\n"
        "assist_game_speed = 50\n"
        "assist_invincible = on\n"
        "assist_continue_where_fell = on\n"
        "not_a_setting = 7\n");
  // The same mapping goes into the database file and the environment variable, so either route
  // gives the same pad.
  write(config / "gamecontrollerdb.txt", std::string(kOddMapping) + "\n");
  write(data / "records",
        "# Zelvo records\n"
        "best_score = 999999\n"
        "fastest_run_frames = 1\n"
        "endings_seen = 12\n"
        "scenes_reached = 0 1 2 3 4 5 6 7 8 9\n"
        "assisted_best_score = 5\n");
  // The mapping is wrapped in single quotes because it holds a space (in "Odd Pad") that would
  // otherwise split the shell word. The prefix ends in a space, so a command can follow it
  // directly.
  return {home, "env HOME=" + home.string() + " XDG_CONFIG_HOME=" + (home / ".config").string() +
                    " XDG_DATA_HOME=" + (home / ".local" / "share").string() +
                    " XDG_CACHE_HOME=" + (home / ".cache").string() +
                    " SDL_GAMECONTROLLERCONFIG='" + kOddMapping + "' "};
}

std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // Folders are entries too, with empty contents, so a folder added or removed changes the map
  // even when it is empty.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    if (entry.is_regular_file()) bytes << in.rdbuf();
    // Keys are paths relative to `folder`, so two homes at different places compare equal when
    // their contents match.
    files[fs::relative(entry.path(), folder).string()] = bytes.str();
  }
  return files;
}
