/*
 * Checks that painted sprites stay readable over the grounds they appear on, and returns one
 * message per problem. legibilityFaults walks the settings table and then the top display rows,
 * taking each background's colours and judging every sprite's edge and fill against them.
 * figureLayers marks figure pixels by depth from the outside: 1 for the rim, 2 for the ring inside
 * it and 0 deeper. rimShareStandingOut tests the rim and lets a depth-2 neighbour stand in for it,
 * while fillAgainst tests the deeper pixels. Contrast compares relative luminances after
 * see-through pixels are composited over the ground.
 */
#include "art/legibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "player/player.h"
#include "shot/projectile.h"

namespace {

double channelLuminance(std::uint32_t colour, int shift) {
  const double c = ((colour >> shift) & 0xFF) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Weights the linear channels by how bright each one looks; red is bits 16 to 23, green 8 to 15
// and blue 0 to 7.
double relativeLuminance(std::uint32_t colour) {
  return 0.2126 * channelLuminance(colour, 16) + 0.7152 * channelLuminance(colour, 8) +
         0.0722 * channelLuminance(colour, 0);
}

// Glows and veils let the ground through: they are not the figure's edge.
bool partOfFigure(std::uint32_t pixel) {
  // An alpha of 192 or more counts as figure.
  return (pixel >> 24) >= 0xC0;
}

// The colour the player sees where a pixel is drawn over the ground.
std::uint32_t seenOver(std::uint32_t ground, std::uint32_t pixel) {
  // Composites as if onto an opaque ground, so the result is always opaque: alpha 0 yields the
  // ground and alpha 255 yields the pixel's own colour.
  const std::uint32_t a = pixel >> 24;
  std::uint32_t result = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t top = (pixel >> shift) & 0xFF, low = (ground >> shift) & 0xFF;
    result |= ((top * a + low * (255 - a)) / 255) << shift;
  }
  return result;
}

constexpr int kOff = -1;

// Positions outside the picture count as kOff, so pixels on the border touch the outside even in a
// fully painted sprite.
bool touches(const std::vector<int>& layer, int width, int height, int x, int y, int value) {
  const auto is = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= width || j >= height) return value == kOff;
    return layer[static_cast<size_t>(j) * width + i] == value;
  };
  return is(x - 1, y) || is(x + 1, y) || is(x, y - 1) || is(x, y + 1);
}

// What the game multiplies a picture by when it tints it.
Canvas tinted(const Canvas& picture, std::uint32_t tint) {
  // Each colour channel is scaled by the tint's channel over 255, and alpha is kept. With the red
  // tint 0xFFFF0000, green and blue drop to 0.
  Canvas result(picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint32_t p = picture.at(x, y);
      std::uint32_t out = p & 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        out |= (((p >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255) << shift;
      }
      result.set(x, y, out);
    }
  }
  return result;
}

// Straight-line distance in RGB with alpha ignored; it runs from 0 up to about 441.7, for black
// against white.
double colourDistance(std::uint32_t a, std::uint32_t b) {
  double sum = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double d = static_cast<double>((a >> shift) & 0xFF) - ((b >> shift) & 0xFF);
    sum += d * d;
  }
  return std::sqrt(sum);
}

// Writes only the RGB part, so 0xFF102030 gives "#102030"; eight bytes hold the '#', six digits
// and the terminator.
std::string hex(std::uint32_t colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFF);
  return text;
}

// Where each picture is seen and what lies behind it there.
struct Setting {
  std::vector<std::string> backgrounds;
  std::vector<std::string> sprites;
};

// Every sprite of a setting is judged against every background of that setting.
const Setting kSettings[] = {
    {{"title.png", "Wall1.png"}, {"start1.png", "start2.png", "start3.png", "font.png"}},
    {{"haikei1.png", "haikei4.png", "haikei2.png", "Wall1.png"},
     {"pandaf.png",  "pakkun.png",  "tavori1.png", "tavori2.png", "moong1.png",
      "bemuro1.png", "bemuro2.png", "dog1.png",    "dog2.png",    "dog.png",
      "haku.png",    "hatu1.png",   "panda1.png",  "panda2.png",  "tyun1.png",
      "kuma1.png",   "kuma2.png",   "boss1.png",   "hatu2.png",   "tyun2.png"}},
    {{"haikei3.png", "Wall1.png"},
     {"nekos1.png",   "nekos2.png",   "nekos3.png",   "nekos4.png",   "neko1.png",
      "neko2.png",    "neko3.png",    "neko4.png",    "neko5.png",    "miko01.png",
      "miko02.png",   "miko03.png",   "miko04.png",   "miko05.png",   "miko06.png",
      "miko07.png",   "miko08.png",   "miko09.png",   "miko_b01.png", "miko_b02.png",
      "miko_b03.png", "miko_b04.png", "miko_b05.png", "miko_b06.png", "miko_b07.png",
      "miko_b08.png", "miko_b09.png", "oil1.png",     "oil2.png",     "oil3.png",
      "oil4.png",     "oil5.png",     "oil6.png",     "oil9.png",     "bemuro1.png",
      "bemuro2.png",  "tama1.png",    "tama12.png",   "tama4.png",    "tama5.png",
      "tama6.png",    "oil7.png",     "oil8.png",     "tama8.png",    "tama9.png",
      "tama11.png",   "tama3.png",    "tama13.png",   "tama2.png",    "tama14.png"}},
};

constexpr const char* kWallTile = "Wall1.png";
constexpr const char* kLettering = "font.png";

// The player's shot flies over every ground the player fights on.
const char* const kPlayerShots[] = {
    kShotPictureFiles[kShotKinds[Player::kShotKind].pictureSlot],
    kShotPictureFiles[kShotKinds[Player::kShotKind].pictureSlot + 1]};

// A colour covering less than this share of a background is a detail, not ground a sprite
// flies over for long.
constexpr double kDominantShare = 0.01;

// The time, the score and the gauges sit in the top rows of the screen in every scene that
// shows them, over the backdrop and the walls the maps raise there.
constexpr int kDisplayRows = 64;
const char* const kDisplayBackgrounds[] = {"haikei1.png", "haikei4.png", "haikei2.png",
                                           "haikei3.png", "Wall1.png"};
const char* const kDisplayPictures[] = {
    "time.png",   "score.png",  "count0.png", "count1.png", "count2.png", "count3.png",
    "count4.png", "count5.png", "count6.png", "count7.png", "count8.png", "count9.png",
    "milk0.png",  "milk1.png",  "milk2.png",  "milk3.png",  "milk4.png",  "milk5.png",
    "kofe1.png",  "kofe2.png",  "kofe3.png",  "kofe4.png",  "kofe5.png",  "font.png"};
// The last minute turns the time's digits red.
constexpr std::uint32_t kLowTimeTint = 0xFFFF0000;

}  // namespace

std::vector<GroundColour> groundColours(const Canvas& picture, int top, int bottom) {
  std::map<std::uint32_t, int> counts;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.at(x, y)];
  }
  const double area = static_cast<double>(picture.width()) * (bottom - top);
  std::vector<GroundColour> result;
  for (const auto& [colour, count] : counts) {
    if (count >= kDominantShare * area) result.push_back({colour, count / area});
  }
  return result;
}

// Lighter over darker luminance, each offset by 0.05, so the ratio runs from 1 for equal colours
// to 21 for black against white.
double contrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::uint32_t> dominantColours(const Canvas& picture, double share, int top,
                                           int bottom) {
  std::map<std::uint32_t, int> counts;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.at(x, y)];
  }
  const double area = static_cast<double>(picture.width()) * (bottom - top);
  std::vector<std::uint32_t> result;
  for (const auto& [colour, count] : counts) {
    if (count >= share * area) result.push_back(colour);
  }
  return result;
}

// A share of 0 keeps every colour that occurs at all.
std::vector<std::uint32_t> coloursIn(const Canvas& picture, int top, int bottom) {
  return dominantColours(picture, 0, top, bottom);
}

// Two passes peel rings from the outside. The first marks figure pixels touching kOff, or the
// picture's edge, as 1; the second marks those touching a 1 as 2; the rest stay 0. Each pass reads
// the previous layer and writes a copy, so each ring is one pixel deep. Across a middle row of a
// solid bar five wide, the depths are 1, 2, 0, 2, 1.
std::vector<int> figureLayers(const Canvas& sprite) {
  const int w = sprite.width(), h = sprite.height();
  std::vector<int> layer(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!partOfFigure(sprite.at(x, y))) layer[static_cast<size_t>(y) * w + x] = kOff;
    }
  }
  for (int depth = 1; depth <= 2; ++depth) {
    std::vector<int> next = layer;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int& cell = next[static_cast<size_t>(y) * w + x];
        if (cell == 0 && touches(layer, w, h, x, y, depth == 1 ? kOff : depth - 1)) cell = depth;
      }
    }
    layer = next;
  }
  return layer;
}

// Gives the share of rim pixels whose composited colour reaches kLeastContrast against the
// background. A rim pixel that falls short still counts if a depth-2 neighbour reaches it, so a
// rim that blends in passes when the pixel just inside it stands out. A sprite with no rim gives
// 0.
double rimShareStandingOut(const Canvas& sprite, std::uint32_t background) {
  const int w = sprite.width(), h = sprite.height();
  const std::vector<int> layer = figureLayers(sprite);
  const auto layerAt = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return kOff;
    return layer[static_cast<size_t>(y) * w + x];
  };
  const auto shows = [&](int x, int y) {
    return contrastRatio(seenOver(background, sprite.at(x, y)), background) >= kLeastContrast;
  };
  int edge = 0, showing = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (layerAt(x, y) != 1) continue;
      ++edge;
      bool seen = shows(x, y);
      for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        if (!seen && layerAt(x + dx, y + dy) == 2) seen = shows(x + dx, y + dy);
      }
      showing += seen;
    }
  }
  return edge ? static_cast<double>(showing) / edge : 0;
}

// Reads the interior, meaning depths 0 and 2. Each pair of interior pixel and ground colour adds
// its contrast, weighted by that ground's share. The median is the first contrast, in sorted
// order, at which the running weight reaches half the total. Contrasts 1.2, 2 and 5 with weights
// 0.6, 0.3 and 0.1 give a median of 1.2, since 0.6 >= 0.5.
FillReading fillAgainst(const Canvas& sprite, const std::vector<GroundColour>& ground) {
  const std::vector<int> layer = figureLayers(sprite);
  std::map<std::uint32_t, int> paints;
  std::vector<std::pair<double, double>> contrasts;  // contrast, weight
  double total = 0;
  for (int y = 0; y < sprite.height(); ++y) {
    for (int x = 0; x < sprite.width(); ++x) {
      const int depth = layer[static_cast<size_t>(y) * sprite.width() + x];
      if (depth == kOff || depth == 1) continue;
      ++paints[sprite.at(x, y)];
      for (const GroundColour& g : ground) {
        contrasts.push_back(
            {contrastRatio(seenOver(g.colour, sprite.at(x, y)), g.colour), g.share});
        total += g.share;
      }
    }
  }
  FillReading reading;
  // With no interior pixel or no ground colour, the reading is returned as default-constructed.
  if (contrasts.empty()) return reading;
  std::sort(contrasts.begin(), contrasts.end());
  double below = 0;
  for (const auto& [contrast, weight] : contrasts) {
    below += weight;
    if (below >= total / 2) {
      reading.medianContrast = contrast;
      break;
    }
  }
  int inside = 0;
  for (const auto& [paint, count] : paints) inside += count;
  // A paint covering at least kFillShare of the interior and lying within kNearColour of a ground
  // colour is flagged. When several match, the last one checked is kept.
  for (const auto& [paint, count] : paints) {
    if (count < kFillShare * inside) continue;
    for (const GroundColour& g : ground) {
      if (colourDistance(paint, g.colour) > kNearColour) continue;
      reading.paint = paint;
      reading.lostAgainst = g.colour;
    }
  }
  return reading;
}

std::vector<std::string> legibilityFaults(const PicturesByFile& pictures) {
  std::vector<std::string> faults;
  // Each failed lookup adds its own message, so a missing file asked for under several backgrounds
  // is reported each time.
  const auto find = [&](const std::string& file) -> const Canvas* {
    const auto it = pictures.find(file);
    if (it == pictures.end()) {
      faults.push_back(file + " is not painted");
      return nullptr;
    }
    return it->second;
  };
  // Runs three checks: the rim against each ground colour, the fill's nearness to a main ground
  // colour, and the fill's median contrast against the main colours.
  const auto judge = [&](const Canvas& sprite, const std::string& name,
                         const std::vector<std::uint32_t>& ground,
                         const std::vector<GroundColour>& mainGround, const std::string& where) {
    for (const std::uint32_t colour : ground) {
      const double share = rimShareStandingOut(sprite, colour);
      if (share >= kRimShare) continue;
      char figure[16];
      // The share is printed as a whole percentage, so 0.734 shows as "73%".
      std::snprintf(figure, sizeof figure, "%.0f%%", share * 100);
      faults.push_back(name + " vanishes against " + hex(colour) + " of " + where + ": only " +
                       figure + " of its edge shows at 3:1");
    }
    const FillReading fill = fillAgainst(sprite, mainGround);
    if (fill.paint) {
      faults.push_back(name + "'s fill " + hex(*fill.paint) + " is the colour " +
                       hex(*fill.lostAgainst) + " of " + where);
    }
    if (fill.medianContrast < kLeastFillContrast) {
      char ratio[16];
      std::snprintf(ratio, sizeof ratio, "%.2f:1", fill.medianContrast);
      faults.push_back(name + "'s fill is lost on " + where + ": its median contrast is " + ratio);
    }
  };
  for (const Setting& setting : kSettings) {
    for (const std::string& background : setting.backgrounds) {
      const Canvas* ground = find(background);
      if (!ground) continue;
      const auto colours = dominantColours(*ground, kDominantShare, 0, ground->height());
      // Sprites live in front of the backdrop; over the walls they pass only at the edges of
      // their moves, where their edge alone must show.
      const auto mainColours = background == kWallTile
                                   ? std::vector<GroundColour>{}
                                   : groundColours(*ground, 0, ground->height());
      std::vector<std::string> sprites = setting.sprites;
      // Adding the player's shots here judges them over every background of every setting.
      sprites.insert(sprites.end(), std::begin(kPlayerShots), std::end(kPlayerShots));
      for (const std::string& file : sprites) {
        if (const Canvas* sprite = find(file)) {
          // Lettering's strokes are too thin to carry a fill: its edge alone is judged.
          judge(*sprite, file, colours,
                file == kLettering ? std::vector<GroundColour>{} : mainColours, background);
        }
      }
    }
  }
  for (const char* background : kDisplayBackgrounds) {
    const Canvas* ground = find(background);
    if (!ground) continue;
    // Only the top kDisplayRows rows are used, or the whole picture when it is shorter.
    const int rows = std::min(kDisplayRows, ground->height());
    // Every colour there must leave the edge showing; the fill reads against the main ones.
    const auto colours = coloursIn(*ground, 0, rows);
    const auto mainColours = groundColours(*ground, 0, rows);
    const std::string where = std::string("the top rows of ") + background;
    for (const char* file : kDisplayPictures) {
      const Canvas* picture = find(file);
      if (!picture) continue;
      // A gauge's empty part is dark glass by design; its outline and level carry it.
      const bool digit = std::string(file).starts_with("count");
      judge(*picture, file, colours, digit ? mainColours : std::vector<GroundColour>{}, where);
      // Each digit is judged a second time in its tinted form, by its edge only.
      if (digit) {
        // The last minute's tint is the game's; its digits read by their outline.
        judge(tinted(*picture, kLowTimeTint), std::string(file) + " in red", colours, {}, where);
      }
    }
  }
  return faults;
}
