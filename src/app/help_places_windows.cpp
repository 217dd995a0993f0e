/*
 * Supplies the same two help sections for Windows, where settings, records and controller mappings
 * sit under %APPDATA% and the data folder sits beside the program. Its environment list has no XDG
 * entries.
 */
#include "app/help_places.h"

namespace {

constexpr HelpItem kFiles[] = {
    {"key.txt",
     "the game controller's button numbers for Z, X, C and V (four whole numbers); read from "
     "%APPDATA%\\zelvo\\ when it is there, else from the data folder"},
    {"settings.ini",
     "volumes, display, keys and assists, as set in the options; in %APPDATA%\\zelvo\\"},
    {"gamecontrollerdb.txt",
     "extra game-controller mappings in SDL's format, read from the same folder"},
    {"records", "best score, fastest run, scenes reached, endings seen; in %APPDATA%\\zelvo\\"},
    {"data\\",
     "the data folder (pictures, sounds, music, maps) beside the program; the game never "
     "writes into it"},
};

constexpr HelpItem kEnvironment[] = {
    {"ZELVO_DATA", "the data folder when --data is not given"},
    {"APPDATA", "the folder whose zelvo\\ holds settings and records (Windows sets it)"},
    {"SDL_GAMECONTROLLERCONFIG", "extra game-controller mappings"},
};

}  // namespace

// As on other systems, the span refers to a static array, so it never dangles.
std::span<const HelpItem> helpFiles() {
  return kFiles;
}

std::span<const HelpItem> helpEnvironment() {
  return kEnvironment;
}
