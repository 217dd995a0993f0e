#pragma once
#include <string>

#include "music/song.h"

// A reading aid for a compiled piece: per half bar, the chord its pitched tracks sound
// and the notes each track plays, so a piece can be checked without hearing it.
std::string describeBars(const Song& song);
