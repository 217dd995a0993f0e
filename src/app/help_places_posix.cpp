/*
 * Supplies the Files and Environment sections of the help text for POSIX-style systems, where
 * settings and records follow the XDG base-directory variables and the installed data sits under
 * share/. Both lists are constant arrays handed out as spans, so callers read fixed data of static
 * lifetime and nothing is built at run time.
 */
#include "app/help_places.h"

namespace {

constexpr HelpItem kFiles[] = {
    {"key.txt",
     "the game controller's button numbers for Z, X, C and V (four whole numbers); read from "
     "$XDG_CONFIG_HOME/zelvo/ (default ~/.config/zelvo/) when it is there, else from the data "
     "folder"},
    {"settings.ini",
     "volumes, display, keys and assists, as set in the options; in $XDG_CONFIG_HOME/zelvo/ "
     "(default ~/.config/zelvo/)"},
    {"gamecontrollerdb.txt",
     "extra game-controller mappings in SDL's format, read from the same folder"},
    {"records",
     "best score, fastest run, scenes reached, endings seen; in $XDG_DATA_HOME/zelvo/ "
     "(default ~/.local/share/zelvo/)"},
    {"share/zelvo/",
     "the installed data folder (pictures, sounds, music, maps), found beside the program as "
     "../share/zelvo/; the game never writes into it"},
};

constexpr HelpItem kEnvironment[] = {
    {"ZELVO_DATA", "the data folder when --data is not given"},
    {"XDG_CONFIG_HOME", "the folder of personal settings (default ~/.config)"},
    {"XDG_DATA_HOME", "the folder of the records (default ~/.local/share)"},
    {"SDL_GAMECONTROLLERCONFIG", "extra game-controller mappings"},
    {"SDL_SOUNDFONTS", "another soundfont for the music"},
};

}  // namespace

// The span refers to the static array above, so it stays valid for the whole run and can be kept
// by helpSections.
std::span<const HelpItem> helpFiles() {
  return kFiles;
}

std::span<const HelpItem> helpEnvironment() {
  return kEnvironment;
}
