/*
 * Paints the player machine's animation frames, its milk and coffee gauge bottles and its two
 * weapon icons, and registers each under the file name the game loads. Every frame builds the
 * machine from named grids placed relative to a fixed body anchor on a scratch 64 x 64 canvas.
 * finish outlines that canvas once and pastes it. Glows, trails and sparks are drawn straight on
 * the target: those drawn before finish lie under the figure, and those drawn after lie over it,
 * both outside the ink outline.
 */
#include <map>

#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

// The machine's 20 x 32 collision box lies at columns 14..33 of its 64 x 64 picture when
// facing right and at 12..31 when the game mirrors it, rows 32..63 in both; the body is
// centred between the two.
constexpr int kBodyX = 13;
constexpr int kBodyY = 35;
constexpr int kLegsY = 52;

enum class Visor { Bright, Hurt, Broken };

void body(Canvas& c, const Studio& s, int dx, int dy, Visor visor) {
  // The pack is stamped first so the body covers it, and the visor overlay last so it sits on the
  // face. dx and dy move the whole upper body for bobbing or leaning while the legs stay put.
  stamp(c, s, "meca pack", kBodyX - 4 + dx, kBodyY + 5 + dy);
  stamp(c, s, "meca antenna", kBodyX + 7 + dx, kBodyY - 4 + dy);
  stamp(c, s, "meca body", kBodyX + dx, kBodyY + dy);
  if (visor == Visor::Hurt) stamp(c, s, "meca visor hurt", kBodyX + 6 + dx, kBodyY + 6 + dy);
  if (visor == Visor::Broken) stamp(c, s, "meca visor broken", kBodyX + 6 + dx, kBodyY + 6 + dy);
}

// Dashing passes row 54 so the legs sit two rows lower than usual.
void legs(Canvas& c, const Studio& s, const char* pose, int y = kLegsY) {
  stamp(c, s, std::string("meca legs ") + pose, kBodyX, y);
}

// The beam sword: a steel grip at (hx, hy) and a blade out to (tx, ty).
void sword(Canvas& c, double hx, double hy, double tx, double ty) {
  // The grip reaches back past the hand by 18% of the blade's vector. With hand (10, 22) and tip
  // (23, 8) it starts at (7.66, 24.52). The 1-wide ice line is drawn over the 3-wide sky line as
  // the blade's core.
  const double gx = hx - (tx - hx) * 0.18, gy = hy - (ty - hy) * 0.18;
  c.line(gx, gy, hx, hy, pal::steelDark, 2);
  c.line(hx, hy, tx, ty, pal::sky, 3);
  c.line(hx, hy, tx, ty, pal::ice, 1);
}

void swingTrail(Canvas& c, double cx, double cy, double r, double from, double to) {
  // The wide sky glow is drawn first, and the narrow white streak is laid along its middle.
  c.arc(cx, cy, r + 2, 7, from, to, pal::glowSky);
  c.arc(cx, cy, r, 3, from, to, pal::glowWhite);
}

// Parts are put together on their own canvas so that one ink outline runs round them all.
void finish(Canvas& c, Canvas& figure) {
  figure.outline(pal::ink);
  c.paste(figure, 0, 0);
}

void standing(Canvas& c, const Studio& s) {
  Canvas f(64, 64);
  legs(f, s, "stand");
  body(f, s, 0, 0, Visor::Bright);
  stamp(f, s, "meca arm", 29, 46);
  finish(c, f);
}

void walking(Canvas& c, const Studio& s, const char* pose, int bob) {
  Canvas f(64, 64);
  legs(f, s, pose);
  body(f, s, 0, bob, Visor::Bright);
  stamp(f, s, "meca arm", 28, 46 + bob);
  finish(c, f);
}

void dashing(Canvas& c, const Studio& s) {
  // The three speed lines sit at rows 40, 47 and 54 and are 8, 6 and 4 long. They and the jet
  // flame are painted before the figure, so the figure covers them where they overlap.
  for (int i = 0; i < 3; ++i) c.line(0, 40 + i * 7, 8 - i * 2, 40 + i * 7, pal::glowSky, 1);
  c.fillEllipse(8, 43, 5, 2.5, pal::orange);
  c.fillEllipse(7, 43, 3, 1.5, pal::yellow);
  Canvas f(64, 64);
  legs(f, s, "dash", 54);
  body(f, s, 1, 2, Visor::Bright);
  stamp(f, s, "meca arm", 30, 48);
  finish(c, f);
}

void swing(Canvas& c, const Studio& s, int step) {
  Canvas f(64, 64);
  legs(f, s, "stand");
  // The wind-up leans the body back one pixel, and the later steps lean it forward. The trails go
  // on c before finish, so they stay behind the figure.
  body(f, s, step == 0 ? -1 : 1, 0, Visor::Bright);
  if (step == 0) {
    sword(f, 27, 36, 17, 15);
    stamp(f, s, "meca arm raised", 25, 35);
  } else if (step == 1) {
    sword(f, 34, 38, 52, 19);
    stamp(f, s, "meca arm", 30, 38);
  } else {
    sword(f, 36, 47, 58, 55);
    stamp(f, s, "meca arm", 31, 44);
  }
  if (step == 1) swingTrail(c, 31, 44, 26, 215, 310);
  if (step == 2) swingTrail(c, 31, 42, 26, 260, 390);
  finish(c, f);
}

void firing(Canvas& c, const Studio& s) {
  Canvas f(64, 64);
  legs(f, s, "stand");
  body(f, s, -1, 0, Visor::Bright);
  stamp(f, s, "meca gun", 27, 43);
  finish(c, f);
  // The muzzle flash comes after finish, so it lies over the gun and gets no outline.
  c.fillCircle(40, 45, 4, pal::glowYellow);
  twinkle(c, 40, 45, 4, pal::yellow);
  c.set(40, 45, pal::white);
}

void hurt(Canvas& c, const Studio& s) {
  Canvas f(64, 64);
  legs(f, s, "stand");
  body(f, s, -2, 1, Visor::Hurt);
  stamp(f, s, "meca arm raised", 29, 40);
  finish(c, f);
  twinkle(c, 40, 36, 3, pal::yellow);
  twinkle(c, 8, 40, 2, pal::yellow);
  twinkle(c, 36, 30, 2, pal::white);
}

void wrecked(Canvas& c, const Studio& s) {
  Canvas f(64, 64);
  legs(f, s, "stand");
  body(f, s, 0, 2, Visor::Broken);
  stamp(f, s, "meca arm", 29, 48);
  // Recolouring before the outline dulls the white, light steel and blue parts. The smoke and
  // sparks that follow go on top, unoutlined.
  f.recolour(pal::white, pal::silver);
  f.recolour(pal::steelLight, pal::steel);
  f.recolour(pal::blue, pal::royal);
  finish(c, f);
  for (const Point p : {Point{20, 30}, Point{27, 26}, Point{33, 31}}) {
    c.fillCircle(p.x, p.y, 5, pal::glowWhite);
    c.fillCircle(p.x - 1, p.y - 1, 3, pal::silver);
  }
  c.fillEllipse(24, 44, 6, 4, pal::orange);
  c.fillEllipse(24, 45, 3, 2, pal::yellow);
  twinkle(c, 38, 40, 3, pal::yellow);
}

// After the wreck, the machine's little ghost flutters up: see-through body, halo, wings.
void ghost(Canvas& c, const Studio& s, bool wingsUp) {
  Canvas f(64, 64);
  // Only the body is used here; the ghost has no legs.
  body(f, s, 0, 0, Visor::Bright);
  const std::map<std::uint32_t, std::uint32_t> kGhostly = {
      {pal::steelLight, pal::paleSky}, {pal::steel, pal::sky},      {pal::steelDark, pal::sky},
      {pal::blue, pal::sky},           {pal::navy, pal::royal},     {pal::shadow, pal::blue},
      {pal::ink, pal::blue},           {pal::orange, pal::paleSky}, {pal::red, pal::paleSky},
      {pal::cream, pal::white},        {pal::sky, pal::paleSky},
  };
  for (const auto& [from, to] : kGhostly) f.recolour(from, to);
  const Canvas& wing = s.art.grid("meca wing");
  const int wingY = wingsUp ? 34 : 42;
  Canvas wings(64, 64);
  // The left wing's last column is kBodyX. The right wing is the mirror image, starting at kBodyX
  // + 19.
  wings.paste(wing, kBodyX - wing.width() + 1, wingY, false);
  wings.paste(wing, kBodyX + 19, wingY, true);
  if (!wingsUp) {
    Canvas lowered(64, 64);
    for (int y = 0; y < 64; ++y) {
      // Flips rows about wingY + 2.5. With wingY = 42 each row y reads row 89 - y, so row 42 shows
      // row 47 and row 47 shows row 42.
      for (int x = 0; x < 64; ++x) lowered.set(x, y, wings.at(x, 2 * wingY + 5 - y));
    }
    wings = lowered;
  }
  f.paste(wings, 0, 0);
  // The ghost is outlined in blue rather than ink.
  f.outline(pal::blue);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const std::uint32_t colour = f.at(x, y);
      // Every visible pixel keeps its colour but gets alpha 0xC0, so the ghost is see-through.
      if (colour >> 24) c.put(x, y, (colour & 0x00FFFFFF) | 0xC0000000);
    }
  }
  c.ring(23, 27, 6.5, 2, pal::yellow);
  c.ring(23, 27, 7.5, 1, pal::glowYellow);
  // Wisps trail below where the legs were.
  c.fillEllipse(23, 55, 6, 3, pal::glowSky);
  c.fillEllipse(21, 60, 3, 2, pal::glowSky);
}

// A glass bottle holding `level` fifths of milk (or of coffee milk, the special charge),
// with a light rim on the glass so that it shows on dark ground.
void bottle(Canvas& c, const Studio& s, int level, bool coffee) {
  Canvas inside(32, 64);
  inside.fillRect(12, 9, 8, 9, pal::white);
  inside.fillPolygon({{12, 17}, {20, 17}, {26, 26}, {6, 26}}, pal::white);
  inside.fillRect(6, 26, 20, 30, pal::white);
  inside.fillEllipse(16, 55, 10, 4, pal::white);
  // Each fifth is 8 rows. Level 5 puts the surface at row 18 and level 1 at row 50. Level 0 paints
  // no liquid at all, so the whole inside stays navy glass.
  const int liquidTop = 58 - level * 8;
  const std::uint32_t liquid = coffee ? pal::tan : pal::white;
  const std::uint32_t liquidShade = coffee ? pal::brown : pal::silver;
  const std::uint32_t surface = coffee ? pal::beige : pal::white;
  Canvas glass(32, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (!inside.opaqueAt(x, y)) continue;
      std::uint32_t colour = pal::navy;
      if (level > 0 && y >= liquidTop) {
        // The surface row gets its own colour, and columns 21 and up take the shaded side.
        colour = y == liquidTop ? surface : (x >= 21 ? liquidShade : liquid);
      }
      glass.set(x, y, colour);
    }
  }
  glass.outline(pal::ink);
  // The cap: a paper lid, blue for milk and orange for coffee.
  const std::uint32_t cap = coffee ? pal::orange : pal::blue;
  // The cap is painted after the first outline, so it only gets outlined in the second pass,
  // together with the gauge mark and the sparkles.
  glass.fillRect(10, 4, 12, 5, cap);
  glass.fillRect(11, 3, 10, 1, cap);
  glass.fillRect(11, 5, 4, 1, pal::white);
  // Which gauge is which, outlined so that it shows over the liquid and the empty glass.
  if (level > 0) {
    Canvas mark(32, 64);
    if (coffee)
      stamp(mark, s, "gauge bolt", 13, 29);
    else
      stamp(mark, s, "gauge heart", 12, 30);
    // The mark gets its own ink outline so it reads over both liquid and empty glass.
    mark.outline(pal::ink);
    glass.paste(mark, 0, 0);
  }
  if (coffee && level == 5) {
    twinkle(glass, 5, 12, 3, pal::yellow);
    twinkle(glass, 27, 20, 2, pal::white);
    twinkle(glass, 26, 44, 3, pal::yellow);
  }
  glass.outline(pal::ink);
  // lightRim runs before the glints. Their glow alpha falls below the solid threshold, so they do
  // not become part of the edge.
  lightRim(glass);
  // Glints on the glass and a notch for each fifth.
  glass.line(9, 29, 9, 50, pal::glowWhite, 1);
  glass.line(14, 11, 14, 15, pal::glowWhite, 1);
  // The notches sit at rows 50, 42, 34 and 26, at the four fifth boundaries.
  for (int k = 1; k < 5; ++k) glass.fillRect(23, 58 - k * 8, 3, 1, pal::glowWhite);
  c.paste(glass, 0, 0);
}

void badge(Canvas& c) {
  // Rings from the outside in: an ink rim, a dark steel band and a navy face, with a royal glint
  // arc at its upper left.
  c.fillCircle(16, 16, 15, pal::ink);
  c.fillCircle(16, 16, 14, pal::steelDark);
  c.fillCircle(16, 16, 12, pal::navy);
  c.arc(16, 16, 12, 2, 200, 250, pal::royal);
}

void swordIcon(Canvas& c, const Studio&) {
  badge(c);
  Canvas f(32, 32);
  sword(f, 10, 22, 23, 8);
  f.line(7, 19, 13, 25, pal::steel, 2);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
  twinkle(c, 24, 8, 2, pal::white);
}

void gunIcon(Canvas& c, const Studio& s) {
  badge(c);
  Canvas f(32, 32);
  f.paste(s.art.grid("meca gun"), 8, 12, false, 1);
  f.fillRect(9, 17, 3, 5, pal::steelDark);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
  twinkle(c, 23, 14, 3, pal::yellow);
}

Painter painter(void (*paint)(Canvas&, const Studio&)) {
  // Turns a plain painting function into a Painter so it can share a push_back with the lambdas.
  return paint;
}

}  // namespace

void addPlayerPictures(PictureBook& book) {
  book.push_back({"meca_s.png", 64, 64, painter(standing)});
  book.push_back(
      {"meca_w1.png", 64, 64, [](Canvas& c, const Studio& s) { walking(c, s, "walk1", 1); }});
  book.push_back(
      {"meca_w2.png", 64, 64, [](Canvas& c, const Studio& s) { walking(c, s, "walk2", 0); }});
  book.push_back({"meca_d1.png", 64, 64, painter(dashing)});
  for (int step = 0; step < 3; ++step) {
    book.push_back({"meca_a" + std::to_string(step + 1) + ".png", 64, 64,
                    [step](Canvas& c, const Studio& s) { swing(c, s, step); }});
  }
  book.push_back({"meca_ad.png", 64, 64, painter(firing)});
  book.push_back({"meca_damage.png", 64, 64, painter(hurt)});
  book.push_back({"meca_deth1.png", 64, 64, painter(wrecked)});
  book.push_back({"meca_deth2.png", 64, 64, [](Canvas& c, const Studio& s) { ghost(c, s, true); }});
  book.push_back(
      {"meca_deth3.png", 64, 64, [](Canvas& c, const Studio& s) { ghost(c, s, false); }});
  // Milk comes in six pictures for levels 0 to 5, and coffee in five for levels 1 to 5.
  for (int level = 0; level <= 5; ++level) {
    book.push_back({"milk" + std::to_string(level) + ".png", 32, 64,
                    [level](Canvas& c, const Studio& s) { bottle(c, s, level, false); }});
  }
  for (int level = 1; level <= 5; ++level) {
    book.push_back({"kofe" + std::to_string(level) + ".png", 32, 64,
                    [level](Canvas& c, const Studio& s) { bottle(c, s, level, true); }});
  }
  book.push_back({"weapon1.png", 32, 32, painter(swordIcon)});
  book.push_back({"weapon2.png", 32, 32, painter(gunIcon)});
}
