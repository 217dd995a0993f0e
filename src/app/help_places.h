#pragma once
#include <span>

#include "app/help_text.h"

// The files and environment of `zelvo --help`: where they are differs by system, and each
// system has its help_places_*.cpp.
std::span<const HelpItem> helpFiles();
std::span<const HelpItem> helpEnvironment();
