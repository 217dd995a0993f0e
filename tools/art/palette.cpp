/*
 * Turns the one-character keys of the pixel-art grids into palette colours. colourOfKey walks the
 * kKeys table in order and returns the colour of the first entry with a matching character, so a
 * character listed twice would resolve to its earlier colour.
 */
#include "art/palette.h"

namespace pal {

namespace {

struct Key {
  char key;
  std::uint32_t colour;
};

// Letters follow the colour's name where they can; upper case is the darker or paler twin.
constexpr Key kKeys[] = {
    {'.', clear},      {'k', ink},       {'K', shadow},   {'q', slate},      {'g', grey},
    {'G', silver},     {'w', white},     {'R', wine},     {'r', red},        {'O', rust},
    {'o', orange},     {'y', yellow},    {'Y', cream},    {'j', gold},       {'p', pink},
    {'P', blush},      {'N', darkBrown}, {'n', brown},    {'c', tan},        {'C', beige},
    {'h', skin},       {'E', forest},    {'e', green},    {'l', lime},       {'T', deepTeal},
    {'t', teal},       {'d', navy},      {'B', royal},    {'b', blue},       {'a', sky},
    {'A', paleSky},    {'i', ice},       {'V', plum},     {'v', violet},     {'u', lavender},
    {'m', magenta},    {'z', steelDark}, {'S', steel},    {'s', steelLight}, {'1', glowWhite},
    {'2', glowYellow}, {'3', glowSky},   {'4', glowPink}, {'5', veil},
};

}  // namespace

std::optional<std::uint32_t> colourOfKey(char key) {
  for (const Key& entry : kKeys) {
    if (entry.key == key) return entry.colour;
  }
  // Returning nothing rather than a colour lets a caller tell a character outside the palette
  // apart from '.', which maps to the transparent colour.
  return std::nullopt;
}

}  // namespace pal
