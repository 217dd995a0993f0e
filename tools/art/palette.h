#pragma once
#include <cstdint>
#include <optional>

// The one palette every picture of the game is painted with (ARGB). Each colour also has a
// character, used by the pixel-art grids in assets/art; '.' there means transparent.
namespace pal {

constexpr std::uint32_t clear = 0x00000000;

// Neutrals, darkest first.
constexpr std::uint32_t ink = 0xFF1B1429;
constexpr std::uint32_t shadow = 0xFF34294A;
constexpr std::uint32_t slate = 0xFF4D4766;
constexpr std::uint32_t grey = 0xFF7A7590;
constexpr std::uint32_t silver = 0xFFB3AFC2;
constexpr std::uint32_t white = 0xFFF6F3FF;

// Warm colours.
constexpr std::uint32_t wine = 0xFF8A1F3C;
constexpr std::uint32_t red = 0xFFDC3C4B;
constexpr std::uint32_t rust = 0xFFB3561F;
constexpr std::uint32_t orange = 0xFFF08B2B;
constexpr std::uint32_t yellow = 0xFFFFD94D;
constexpr std::uint32_t cream = 0xFFFFF3A6;
constexpr std::uint32_t gold = 0xFFE8AD22;
constexpr std::uint32_t pink = 0xFFFF8FB0;
constexpr std::uint32_t blush = 0xFFFFD2DC;
constexpr std::uint32_t darkBrown = 0xFF4A2B20;
constexpr std::uint32_t brown = 0xFF7C4A2D;
constexpr std::uint32_t tan = 0xFFD6A06C;
constexpr std::uint32_t beige = 0xFFF2D7AE;
constexpr std::uint32_t skin = 0xFFFFCFA6;

// Cool colours.
constexpr std::uint32_t forest = 0xFF1F6B4F;
constexpr std::uint32_t green = 0xFF45B35A;
constexpr std::uint32_t lime = 0xFFA6E44C;
constexpr std::uint32_t deepTeal = 0xFF1A6878;
constexpr std::uint32_t teal = 0xFF2DBDB0;
constexpr std::uint32_t navy = 0xFF1B1F4F;
constexpr std::uint32_t royal = 0xFF2B3F9E;
constexpr std::uint32_t blue = 0xFF3D87E8;
constexpr std::uint32_t sky = 0xFF8FD9FF;
constexpr std::uint32_t paleSky = 0xFFD2F1FF;
constexpr std::uint32_t ice = 0xFFC9FBFF;
constexpr std::uint32_t plum = 0xFF4D2A80;
constexpr std::uint32_t violet = 0xFF8A4FD9;
constexpr std::uint32_t lavender = 0xFFC4ADF2;
constexpr std::uint32_t magenta = 0xFFE24CB9;

// The machine's metal.
constexpr std::uint32_t steelDark = 0xFF566385;
constexpr std::uint32_t steel = 0xFF94A3C4;
constexpr std::uint32_t steelLight = 0xFFD9E2F0;

// See-through colours for glows, veils and shadows.
constexpr std::uint32_t glowWhite = 0x99F6F3FF;
constexpr std::uint32_t glowYellow = 0x99FFD94D;
constexpr std::uint32_t glowSky = 0x998FD9FF;
constexpr std::uint32_t glowPink = 0x99FF8FB0;
constexpr std::uint32_t veil = 0x661B1429;

// The colour of a grid character, or nothing for a character outside the palette.
std::optional<std::uint32_t> colourOfKey(char key);

}  // namespace pal
