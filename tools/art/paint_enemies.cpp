#include <cmath>
#include <string>

#include "art/paint_kit.h"
#include "art/palette.h"

// Each picture sits where the game draws it: the art covers the kind's collision box both
// facing left (unmirrored) and mirrored, and stands on the box's bottom row.

namespace {

// Panda and bear walk on 23-wide boxes at columns 8..30 (7..29 for the bear) facing left,
// 9..31 mirrored.
Painter walker(const char* head, const char* body, int x) {
  return [=](Canvas& c, const Studio& s) {
    c.paste(figure(s, 32, 32, {{head, x, 5}, {body, x, 19}}), 0, 0);
  };
}

// The pandas are red pandas: white fur would be the clouds' colour, black the caves'.
void redPanda(Canvas& f) {
  f.recolour(pal::white, pal::orange);
  f.recolour(pal::shadow, pal::darkBrown);
}

Painter pandaWalker(const char* body) {
  return [=](Canvas& c, const Studio& s) {
    Canvas f = figure(s, 32, 32, {{"panda head", 10, 5}, {body, 10, 19}});
    redPanda(f);
    c.paste(f, 0, 0);
  };
}

// Kittens fill their 32 x 32 box.
// The kittens are grey tabbies like their mother: their arena's setting sun is orange.
void greyTabby(Canvas& f) {
  f.recolour(pal::orange, pal::silver);
  f.recolour(pal::rust, pal::grey);
}

Painter kitten(const char* body, bool mouthOpen) {
  return [=](Canvas& c, const Studio& s) {
    Canvas f = figure(s, 32, 32, {{body, 10, 20}, {"kitten head", 1, 11}});
    if (mouthOpen) f.paste(s.art.grid("kitten mouth open"), 6, 20);
    greyTabby(f);
    c.paste(f, 0, 0);
  };
}

void sittingKitten(Canvas& c, const Studio& s) {
  Canvas f = figure(s, 32, 32, {{"kitten sit body", 10, 21}, {"kitten head", 4, 11}});
  greyTabby(f);
  c.paste(f, 0, 0);
}

// The hound's 27 x 27 box: columns 6..32 facing left, 5..31 mirrored, rows 7..33.
Painter hound(const char* body) {
  return [=](Canvas& c, const Studio& s) {
    c.paste(figure(s, 64, 64, {{body, 11, 21}, {"dog head", 7, 12}}), 0, 0);
  };
}

void sittingHound(Canvas& c, const Studio& s) {
  c.paste(figure(s, 64, 64, {{"dog sit body", 13, 23}, {"dog head", 8, 13}}), 0, 0);
}

// A front-facing figure: halves painted with their overlays, mirrored, outlined; the
// outline lies one pixel outside, so the figure's top-left is at (1, 1) of the result.
Canvas mirroredFigure(const Studio& s, const char* half, std::initializer_list<Part> overlays) {
  Canvas left = s.art.grid(half);
  for (const Part& part : overlays) left.paste(s.art.grid(part.grid), part.x, part.y);
  const Canvas whole = symmetric(left);
  Canvas framed(whole.width() + 2, whole.height() + 2);
  framed.paste(whole, 1, 1);
  framed.outline(pal::ink);
  return framed;
}

// Turret and gunner frogs: 26 x 30 boxes at columns 3..28, rows 3..32, never mirrored.
enum class FrogFace { Resting, Bubble, Seed };

Painter frog(FrogFace face) {
  return [=](Canvas& c, const Studio& s) {
    Canvas f;
    if (face == FrogFace::Resting) {
      f = mirroredFigure(s, "frog half",
                         {{"frog eyes shut half", 0, 2}, {"frog cheeks half", 0, 8}});
    } else {
      f = mirroredFigure(
          s, "frog half",
          {{face == FrogFace::Bubble ? "frog mouth bubble half" : "frog mouth seed half", 0, 9}});
    }
    c.paste(f, 3, 7);
    if (face == FrogFace::Bubble) c.set(17, 20, pal::white);
  };
}

// The chasing bat: a 32 x 32 box at rows 4..35; symmetric, so mirroring changes nothing.
Painter bat(bool angry) {
  return [=](Canvas& c, const Studio& s) {
    Canvas f(32, 64);
    const char* wing = angry ? "bat wing up" : "bat wing down";
    const int wingY = angry ? 8 : 13;
    f.paste(s.art.grid(wing), 1, wingY);
    f.paste(s.art.grid(wing), 22, wingY, true);
    Canvas body = s.art.grid("bat body half");
    if (angry) body.paste(s.art.grid("bat angry face half"), 0, 8);
    f.paste(symmetric(body), 6, 12);
    f.outline(pal::ink);
    c.paste(f, 0, 0);
  };
}

// The mimic and the final boss share these: columns 2..36 and rows 2..34 hold both boxes.
Painter imp(bool squint) {
  return [=](Canvas& c, const Studio& s) {
    Canvas f = squint ? mirroredFigure(s, "imp half", {{"imp eyes squint half", 7, 11}})
                      : mirroredFigure(s, "imp half", {});
    c.paste(f, 2, 5);
    if (!squint) twinkle(c, 10, 14, 2, pal::white);
  };
}

// The popper: a mole out of its burrow, box columns 5..36, rows 0..31.
void mole(Canvas& c, const Studio& s) {
  c.paste(mirroredFigure(s, "mole half", {}), 6, 4);
}

// The waving moon: a crescent in a night cap, facing left; box columns 6..48, rows 15..57.
void moon(Canvas& c, const Studio&) {
  Canvas f(64, 64);
  const double ax = 27.5, ay = 36.5, ar = 20.5;
  const double bx = 37, by = 29, br = 16;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const double da = std::hypot(x + 0.5 - ax, y + 0.5 - ay);
      const double db = std::hypot(x + 0.5 - bx, y + 0.5 - by);
      if (da > ar || db < br) continue;
      std::uint32_t colour = pal::yellow;
      if (db < br + 2.5) colour = pal::gold;
      if (da > ar - 3 && (x + 0.5 - ax) + (y + 0.5 - ay) < -8) colour = pal::cream;
      f.set(x, y, colour);
    }
  }
  // Face on the thick part: eye, blush and a smirk.
  f.fillRect(14, 33, 3, 4, pal::ink);
  f.set(14, 33, pal::white);
  f.fillRect(12, 31, 5, 1, pal::ink);
  f.fillRect(11, 39, 3, 2, pal::pink);
  f.line(15, 44, 19, 46, pal::ink);
  f.set(20, 45, pal::ink);
  // The night cap on the upper horn, its tail hanging back.
  f.fillPolygon({{19, 19}, {33, 14}, {41, 22}, {36, 24}, {30, 19}, {22, 24}}, pal::blue);
  f.fillRect(19, 21, 11, 3, pal::white);
  f.fillCircle(42, 24, 3, pal::white);
  f.outline(pal::ink);
  c.paste(f, 0, 0);
  twinkle(c, 50, 48, 2, pal::cream);
  twinkle(c, 8, 20, 2, pal::cream);
}

// The hopper: a plump panda under a bamboo-copter; box columns 19..45 facing left, 18..44
// mirrored, rows 30..64.
void copterPanda(Canvas& c, const Studio& s) {
  Canvas f = figure(s, 64, 128, {{"panda head", 22, 38}, {"panda body2", 22, 52}});
  redPanda(f);
  Canvas copter(64, 128);
  copter.fillRect(31, 32, 2, 7, pal::green);
  copter.fillRect(20, 30, 24, 2, pal::lime);
  copter.fillRect(20, 32, 24, 1, pal::green);
  copter.fillRect(30, 29, 4, 4, pal::forest);
  copter.outline(pal::ink);
  c.paste(copter, 0, 0);
  c.paste(f, 0, 0);
  c.arc(32, 31, 15, 1, 200, 250, pal::glowWhite);
  c.arc(32, 31, 15, 1, 290, 340, pal::glowWhite);
}

// The start sign strolls on two short legs; box columns 7..58, rows 19..62.
Painter startSign(int step) {
  return [=](Canvas& c, const Studio& s) {
    Canvas f(64, 64);
    const int lift = step == 1 ? 1 : 0;
    f.fillRect(22, 44, 3, 14 - lift, pal::brown);
    f.fillRect(39, 44, 3, 14 - (1 - lift), pal::brown);
    f.fillRect(19 - lift * 2, 58 - lift, 8, 4, pal::red);
    f.fillRect(37 + lift * 2, 58 - (1 - lift), 8, 4, pal::red);
    f.fillRect(9, 22, 46, 24, pal::brown);
    f.fillRect(11, 24, 42, 20, step == 2 ? pal::yellow : pal::beige);
    f.fillRect(11, 42, 42, 2, pal::tan);
    f.outline(pal::ink);
    const std::uint32_t letters = step == 2 ? pal::orange : pal::red;
    s.font.drawCentred(f, "START", 32, 29, letters, pal::wine);
    c.paste(f, 0, 0);
    if (step == 2) {
      twinkle(c, 6, 20, 3, pal::yellow);
      twinkle(c, 58, 24, 2, pal::yellow);
      twinkle(c, 54, 50, 2, pal::white);
    }
  };
}

// The gate at the end of each stage, in front of the boss's arena; box as the start sign.
void bossGate(Canvas& c, const Studio& s) {
  Canvas f(64, 64);
  f.fillRect(12, 27, 40, 35, pal::plum);
  f.fillEllipse(32, 44, 13, 13, pal::violet);
  f.fillEllipse(32, 44, 9, 9, pal::magenta);
  f.fillEllipse(32, 44, 5, 5, pal::pink);
  f.fillEllipse(32, 44, 2, 2, pal::white);
  f.fillRect(8, 26, 6, 36, pal::red);
  f.fillRect(50, 26, 6, 36, pal::red);
  f.fillRect(9, 26, 2, 36, pal::pink);
  f.fillRect(51, 26, 2, 36, pal::pink);
  f.fillRect(6, 19, 52, 8, pal::red);
  f.fillRect(6, 19, 52, 2, pal::pink);
  f.fillRect(4, 59, 56, 3, pal::grey);
  f.outline(pal::ink);
  s.font.drawCentred(f, "BOSS", 32, 18, pal::white, pal::wine);
  c.paste(f, 0, 0);
}

// The death explosion is drawn 24 pixels up and left of the enemy's picture, so its centre
// sits over a 32 x 32 enemy at (40, 40).
void flash(Canvas& c, const Studio&) {
  constexpr double kX = 40, kY = 40;
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4 + M_PI / 8;
    const double r = k % 2 ? 22 : 30;
    c.line(kX, kY, kX + std::cos(a) * r, kY + std::sin(a) * r, pal::glowYellow, 3);
  }
  c.fillCircle(kX, kY, 17, pal::glowYellow);
  c.fillCircle(kX, kY, 13, pal::yellow);
  c.fillCircle(kX, kY, 9, pal::cream);
  c.fillCircle(kX, kY, 5, pal::white);
}

void smoke(Canvas& c, const Studio&) {
  constexpr double kX = 40, kY = 40;
  // Puffs of different sizes round a fading fire.
  const double puffs[][3] = {{-14, -10, 12}, {6, -16, 10}, {18, -2, 13}, {10, 15, 11},
                             {-10, 14, 12},  {-20, 3, 9},  {0, 0, 14}};
  Canvas cloud(128, 128);
  for (const auto& p : puffs) cloud.fillCircle(kX + p[0], kY + p[1], p[2], pal::silver);
  for (const auto& p : puffs) {
    cloud.fillCircle(kX + p[0] - p[2] * 0.3, kY + p[1] - p[2] * 0.3, p[2] * 0.45, pal::white);
  }
  cloud.fillCircle(kX + 2, kY + 2, 8, pal::orange);
  cloud.fillCircle(kX + 2, kY + 2, 4, pal::yellow);
  cloud.outline(pal::slate);
  c.paste(cloud, 0, 0);
  for (int k = 0; k < 6; ++k) {
    const double a = k * M_PI / 3 + 0.4;
    twinkle(c, static_cast<int>(kX + std::cos(a) * 36), static_cast<int>(kY + std::sin(a) * 36), 3,
            k % 2 ? pal::yellow : pal::white);
  }
}

Painter painter(void (*paint)(Canvas&, const Studio&)) {
  return paint;
}

}  // namespace

// Colours kept off the skies, clouds, caves and sunsets they are seen on (a light rim takes
// its body's hue).
const ColourSwaps kBatFur = {{pal::violet, pal::wine}, {pal::lavender, pal::blush}};
const ColourSwaps kHarvestMoon = {{pal::yellow, pal::orange}, {pal::gold, pal::rust}};
const ColourSwaps kImpSkin = {{pal::violet, pal::green}, {pal::paleSky, pal::pink}};

void addEnemyPictures(PictureBook& book) {
  const size_t first = book.size();
  book.push_back({"tavori1.png", 32, 64, recoloured(bat(false), kBatFur)});
  book.push_back({"tavori2.png", 32, 64, recoloured(bat(true), kBatFur)});
  book.push_back({"pandaf.png", 64, 128, painter(copterPanda)});
  book.push_back({"pakkun.png", 64, 32, recoloured(painter(mole), {{pal::slate, pal::brown}})});
  book.push_back({"moong1.png", 64, 64, recoloured(painter(moon), kHarvestMoon)});
  book.push_back({"bemuro1.png", 64, 64, recoloured(imp(false), kImpSkin)});
  book.push_back({"bemuro2.png", 64, 64, recoloured(imp(true), kImpSkin)});
  book.push_back({"dog1.png", 64, 64, hound("dog body1")});
  book.push_back({"dog2.png", 64, 64, hound("dog body2")});
  book.push_back({"dog.png", 64, 64, painter(sittingHound)});
  book.push_back({"haku.png", 32, 64, frog(FrogFace::Resting)});
  book.push_back({"hatu1.png", 32, 64, frog(FrogFace::Bubble)});
  book.push_back({"tyun1.png", 32, 64, frog(FrogFace::Seed)});
  book.push_back({"panda1.png", 32, 32, pandaWalker("panda body1")});
  book.push_back({"panda2.png", 32, 32, pandaWalker("panda body2")});
  book.push_back({"kuma1.png", 32, 32, walker("bear head", "bear body1", 9)});
  book.push_back({"kuma2.png", 32, 32, walker("bear head", "bear body2", 9)});
  for (int step = 0; step < 3; ++step) {
    book.push_back({"start" + std::to_string(step + 1) + ".png", 64, 64, startSign(step)});
  }
  book.push_back({"boss1.png", 64, 64, recoloured(painter(bossGate), {{pal::plum, pal::wine}})});
  book.push_back({"nekos1.png", 32, 32, kitten("kitten body1", false)});
  book.push_back({"nekos2.png", 32, 32, kitten("kitten body2", false)});
  book.push_back({"nekos3.png", 32, 32, painter(sittingKitten)});
  book.push_back({"nekos4.png", 32, 32, kitten("kitten body1", true)});
  // Every enemy wears a light rim so it shows on dark ground too; the puffs of its end do not.
  for (size_t k = first; k < book.size(); ++k) book[k].paint = rimmed(book[k].paint);
  book.push_back({"deth01.png", 128, 128, painter(smoke)});
  book.push_back({"deth02.png", 128, 128, painter(flash)});
}
