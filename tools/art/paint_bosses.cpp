/*
 * Paints the three bosses' animation frames (mother cat, shrine maiden with her ghostly doubles,
 * oil slick) and registers them in the picture book. addBossPictures pushes one entry per frame
 * with a file name, a canvas size and a painter lambda that captures the pose; cat, paintMaiden,
 * paintDouble and oil then draw that pose onto the canvas the book hands them. Each figure is
 * drawn on a scratch canvas, outlined in ink and pasted, and effects such as the tune, sparkles,
 * veils, bubbles and flung drops go on afterwards, outside the figure's outline pass. Once all
 * entries are in, every painter from the first boss entry onward is wrapped with rimmed.
 */
#include <cmath>
#include <cstdio>
#include <map>

#include "art/paint_kit.h"
#include "art/palette.h"

namespace {

// Names longer than 31 characters are cut short by snprintf; for example "miko%02d.png" with 3
// gives "miko03.png".
std::string numbered(const char* format, int n) {
  char name[32];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

// ---- The first boss: a mother cat as big as her 256 x 256 box, facing left. Her spread
// shot leaves from (92, 140) of the picture, so her mouth is there.

// A grey tabby: her arena's setting sun is orange.
constexpr std::uint32_t kFur = pal::silver;
constexpr std::uint32_t kFurDark = pal::grey;

enum class CatPose { StepA, StepB, Calling, Hissing };

// A lifted leg ends at 222 instead of 252, 30 pixels higher. The rectangle stops 6 above the
// bottom, at the paw's centre: with top 205 and the leg down, it covers rows 205..245 and the paw
// ellipse is centred on 246.
void catLeg(Canvas& c, double x, double top, bool lifted) {
  const double bottom = lifted ? 222 : 252;
  c.fillRect(static_cast<int>(x) - 12, static_cast<int>(top), 24,
             static_cast<int>(bottom - top - 6), kFur);
  c.fillEllipse(x, bottom - 6, 15, 8, pal::beige);
  for (int toe = -1; toe <= 1; ++toe)
    c.line(x + toe * 6, bottom - 9, x + toe * 6, bottom - 3, pal::tan);
}

void cat(Canvas& canvas, CatPose pose) {
  Canvas c(256, 256);
  // A stride of ±7 moves the far and near legs of each pair in opposite directions between the two
  // step frames; calling and hissing stand with stride 0.
  const double stride = pose == CatPose::StepA ? 7 : pose == CatPose::StepB ? -7 : 0;
  // Tail, curling up behind.
  for (int k = 0; k <= 40; ++k) {
    // t runs over 41 steps from 0 to 1, so the tail climbs from y 175 to 55 while x swings out by
    // 20·sin(2.2t).
    const double t = k / 40.0;
    const double x = 222 + 20 * std::sin(t * 2.2), y = 175 - 120 * t;
    c.fillCircle(x, y, 11, kFur);
  }
  // The beige tip sits on the last tail circle (t = 1).
  c.fillCircle(222 + 20 * std::sin(2.2), 55, 11, pal::beige);
  // Far legs first, darker.
  catLeg(c, 120 - stride, 200, false);
  catLeg(c, 200 + stride, 200, false);
  // Every kFur pixel painted so far, tail included, becomes kFurDark, so the body and near legs
  // must be painted after this.
  c.recolour(kFur, kFurDark);
  // Body, near legs, belly.
  if (pose == CatPose::Hissing) {
    // Fur bristling along the back.
    for (int k = 0; k < 7; ++k) {
      // The middle spike (k = 3) sits highest at y 128, and the outer ones drop 3 per step. They
      // are drawn before the body so the ellipse covers their bases.
      const double x = 120 + k * 18, y = 128.0 + std::abs(k - 3) * 3;
      c.fillPolygon({{x - 8, y + 8}, {x, y - 14}, {x + 8, y + 8}}, kFur);
    }
  }
  c.fillEllipse(160, 178, 82, 56, kFur);
  for (int k = 0; k < 4; ++k) c.arc(150 + k * 22, 150, 30, 5, 240, 300, kFurDark);
  // Only the calling pose lifts the near front leg.
  catLeg(c, 96 + stride, 205, pose == CatPose::Calling);
  catLeg(c, 176 - stride, 205, false);
  c.fillEllipse(150, 200, 56, 24, pal::beige);
  // Head with cheek fluff and ears.
  c.fillPolygon({{36, 92}, {42, 26}, {86, 62}}, kFur);
  c.fillPolygon({{104, 60}, {140, 24}, {150, 90}}, kFur);
  c.fillPolygon({{46, 78}, {48, 42}, {72, 64}}, pal::pink);
  c.fillPolygon({{114, 62}, {136, 40}, {140, 80}}, pal::pink);
  // The head is drawn after the ears so it covers their bases.
  c.fillCircle(92, 112, 58, kFur);
  c.fillEllipse(40, 138, 16, 20, kFur);
  c.fillEllipse(146, 138, 14, 20, kFur);
  for (int k = -1; k <= 1; ++k) c.line(92 + k * 12, 58, 92 + k * 10, 78, kFurDark, 4);
  c.fillEllipse(86, 138, 26, 18, pal::beige);
  // Eyes.
  const bool happy = pose == CatPose::Calling;
  // The calling pose closes both eyes with an arc and skips the layered eye below.
  for (const double ex : {62.0, 112.0}) {
    if (happy) {
      c.arc(ex, 112, 10, 3, 200, 340, pal::ink);
      continue;
    }
    c.fillEllipse(ex, 106, 12, 14, pal::lime);
    c.fillEllipse(ex, 108, 12, 10, pal::green);
    c.fillEllipse(ex, 106, 3.5, 11, pal::ink);
    c.fillCircle(ex - 5, 99, 3, pal::white);
  }
  if (pose == CatPose::Hissing) {
    c.line(46, 84, 74, 94, pal::ink, 4);
    c.line(128, 84, 100, 94, pal::ink, 4);
  }
  // Nose, mouth and whiskers.
  c.fillPolygon({{79, 124}, {93, 124}, {86, 131}}, pal::pink);
  if (pose == CatPose::Hissing) {
    c.fillEllipse(86, 145, 16, 12, pal::wine);
    c.fillEllipse(86, 150, 9, 5, pal::red);
    c.fillPolygon({{74, 136}, {80, 136}, {77, 144}}, pal::white);
    c.fillPolygon({{92, 136}, {98, 136}, {95, 144}}, pal::white);
  } else if (pose == CatPose::Calling) {
    c.fillEllipse(86, 142, 6, 7, pal::wine);
  } else {
    c.arc(80, 132, 6, 2, 20, 160, pal::ink);
    c.arc(92, 132, 6, 2, 20, 160, pal::ink);
  }
  for (int k = -1; k <= 1; ++k) {
    c.line(58, 136 + k * 6, 18, 130 + k * 12, pal::white, 2);
    c.line(114, 136 + k * 6, 156, 130 + k * 12, pal::white, 2);
  }
  c.outline(pal::ink);
  c.outline(pal::ink);
  // The tune is painted on the outer canvas after the paste, so the outlines above do not touch
  // it.
  canvas.paste(c, 0, 0);
  if (pose == CatPose::Calling) {
    // A little tune to call the kittens home.
    canvas.fillCircle(24, 40, 6, pal::ink);
    canvas.fillRect(28, 12, 3, 28, pal::ink);
    canvas.fillPolygon({{31, 12}, {42, 20}, {31, 22}}, pal::ink);
    twinkle(canvas, 14, 18, 4, pal::yellow);
  }
}

// ---- The third boss, a shrine maiden, and her ghostly doubles: 40 x 44 boxes at columns
// 12..51, rows 20..63, never mirrored.

enum class MaidenPose { Idle, Blink, Raise, Cast, CastHigh, Thrust, Settle, Appear, Fade };

// The paper wand: a wooden rod with zigzag streamers at its tip.
void wand(Canvas& c, double hx, double hy, double tx, double ty) {
  c.line(hx, hy, tx, ty, pal::tan, 2);
  const double dx = tx - hx, dy = ty - hy;
  // (nx, ny) is the unit vector across the rod. For wand(f, 32, 34, 32, 12), dx = 0, dy = -22 and
  // len = 22, so nx = 1 and ny = 0.
  const double len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 3; ++k) {
      // Each side gets three squares, 4 apart, stepping back from the tip. Odd k pushes a square 3
      // more across instead of 1, which makes the zigzag. In the example the squares sit at y 12,
      // 16 and 20.
      const double bx = tx - dx / len * (k * 4) + nx * side * 2;
      const double by = ty - dy / len * (k * 4) + ny * side * 2;
      c.fillRect(static_cast<int>(bx + nx * side * (k % 2 ? 3 : 1)),
                 static_cast<int>(by + ny * side * (k % 2 ? 3 : 1)), 3, 3, pal::white);
    }
  }
}

void hand(Canvas& c, double x, double y) {
  c.fillRect(static_cast<int>(x) - 1, static_cast<int>(y) - 1, 3, 3, pal::skin);
}

Canvas maiden(const Studio& s, MaidenPose pose) {
  // For Blink and Raise the closed eyes are pasted into the half before it is mirrored, so both
  // eyes close.
  Canvas base = s.art.grid("miko half");
  if (pose == MaidenPose::Blink || pose == MaidenPose::Raise)
    base.paste(s.art.grid("miko eyes shut half"), 8, 11);
  Canvas f(64, 64);
  f.paste(symmetric(base), 13, 20);
  // Every pose has a case. Wand and hands are drawn before the outline, so they get ink edges too.
  switch (pose) {
    case MaidenPose::Idle:
    case MaidenPose::Blink:
    case MaidenPose::Appear:
    case MaidenPose::Fade:
      wand(f, 44, 49, 53, 33);
      hand(f, 44, 49);
      break;
    case MaidenPose::Raise:
      wand(f, 46, 38, 50, 18);
      hand(f, 46, 38);
      break;
    case MaidenPose::Cast:
    case MaidenPose::CastHigh:
      wand(f, 32, 34, 32, 12);
      hand(f, 31, 34);
      hand(f, 34, 34);
      break;
    case MaidenPose::Thrust:
      wand(f, 46, 46, 60, 42);
      hand(f, 46, 46);
      break;
    case MaidenPose::Settle:
      wand(f, 40, 52, 50, 58);
      hand(f, 40, 52);
      break;
  }
  f.outline(pal::ink);
  return f;
}

void paintMaiden(Canvas& c, const Studio& s, MaidenPose pose) {
  const Canvas f = maiden(s, pose);
  if (pose == MaidenPose::Cast || pose == MaidenPose::CastHigh) {
    const double r = pose == MaidenPose::CastHigh ? 12 : 8;
    // The glow goes under the figure, which is pasted over it, and the twinkle goes on top
    // afterwards.
    c.fillCircle(32, 12, r, pal::glowPink);
    c.fillCircle(32, 12, r / 2, pal::glowWhite);
  }
  c.paste(f, 0, 0);
  if (pose == MaidenPose::Cast || pose == MaidenPose::CastHigh) {
    twinkle(c, 32, 12, pose == MaidenPose::CastHigh ? 6 : 4, pal::white);
  }
  if (pose == MaidenPose::Thrust) twinkle(c, 60, 42, 4, pal::pink);
  if (pose == MaidenPose::Appear || pose == MaidenPose::Fade) {
    const std::uint32_t veilColour = pose == MaidenPose::Appear ? pal::glowWhite : pal::glowPink;
    // Every second row from 20 to 62 has its opaque pixels turned into the veil colour, which
    // gives a striped fade.
    for (int y = 20; y < 64; y += 2) {
      for (int x = 0; x < 64; ++x) {
        if (c.opaqueAt(x, y)) c.put(x, y, veilColour);
      }
    }
    twinkle(c, 10, 30, 3, pal::white);
    twinkle(c, 54, 24, 3, pal::white);
  }
}

// Her doubles are see-through copies in the colours of a spirit.
void paintDouble(Canvas& c, const Studio& s, MaidenPose pose) {
  Canvas f(64, 64);
  // The doubles call paintMaiden directly, not the recoloured painter, so their red is still red
  // here and the swap below maps it to sky.
  paintMaiden(f, s, pose);
  const std::map<std::uint32_t, std::uint32_t> kSpirit = {
      {pal::red, pal::sky},    {pal::wine, pal::blue},     {pal::shadow, pal::royal},
      {pal::ink, pal::navy},   {pal::white, pal::paleSky}, {pal::silver, pal::sky},
      {pal::skin, pal::ice},   {pal::pink, pal::lavender}, {pal::tan, pal::lavender},
      {pal::brown, pal::blue},
  };
  // None of the target names is also a source, so the order of the swaps cannot chain one into
  // another.
  for (const auto& [from, to] : kSpirit) f.recolour(from, to);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const std::uint32_t colour = f.at(x, y);
      // Every pixel with a nonzero top byte is copied with that byte forced to 0xD0, which makes
      // the whole copy see-through by the same amount.
      if (colour >> 24) c.put(x, y, (colour & 0x00FFFFFF) | 0xD0000000);
    }
  }
}

// ---- The second boss, a living oil slick: 64 x 50 box at rows 15..64. Walking it faces
// left; dashing and flying it faces right.

enum class OilPose { WalkA, WalkB, BubbleA, BubbleB, DashA, DashB, Melting };

void oilEyes(Canvas& c, double x, double y, bool right) {
  // The two eyes are 13 apart, and each pupil and highlight shift toward the side the slick faces.
  for (const double ex : {x, x + 13}) {
    c.fillEllipse(ex, y, 5, 6, pal::white);
    c.fillEllipse(ex + (right ? 1.5 : -1.5), y + 1, 2.5, 3.5, pal::ink);
    c.set(static_cast<int>(ex + (right ? 2 : -2)), static_cast<int>(y - 1), pal::white);
  }
}

void oil(Canvas& canvas, OilPose pose) {
  Canvas c(64, 128);
  const bool dash = pose == OilPose::DashA || pose == OilPose::DashB;
  if (dash) {
    // Streamlined, leaning right, drops flung behind.
    c.fillEllipse(34, 42, 28, 17, pal::plum);
    c.fillPolygon({{8, 36}, {34, 25}, {34, 59}, {4, 52}}, pal::plum);
    const double flap = pose == OilPose::DashA ? -8 : 6;
    c.fillPolygon({{22, 32}, {6, 20 + flap}, {16, 36}}, pal::plum);
    c.fillPolygon({{30, 30}, {18, 16 + flap}, {26, 34}}, pal::plum);
    c.fillEllipse(40, 36, 14, 5, pal::violet);
    c.fillEllipse(36, 33, 6, 2, pal::lavender);
    oilEyes(c, 40, 43, true);
    c.fillEllipse(53, 52, 5, 3, pal::wine);
    c.outline(pal::ink);
    // It dashes along the floor as well as through the air, so it keeps to the box's floor.
    canvas.paste(c, 0, 5);
    for (int k = 0; k < 3; ++k)
      canvas.fillCircle(3 + k * 4, 60 + (k % 2) * 2, 2 - k * 0.5, pal::plum);
    return;
  }
  const double squash = pose == OilPose::WalkB ? 2 : pose == OilPose::BubbleB ? -2 : 0;
  const bool melting = pose == OilPose::Melting;
  // The dome's vertical radius is 44 - top + 1. For a plain walk it is 27 around y 44, so the top
  // is at 17. In WalkB the centre is 45 and the radius 25, so the dome is lower and wider; when
  // melting the radius is 11.
  const double top = melting ? 34 : 18 + squash;
  // Dome, skirt of puddled oil and drips.
  c.fillEllipse(32, 44 + squash / 2, 29 + squash, 44 - top + 1, pal::plum);
  // Rows 44..61 form the puddled skirt under the dome.
  c.fillRect(3, 44, 58, 18, pal::plum);
  c.fillEllipse(32, 60, 31, 4, pal::plum);
  for (const double dx : {10.0, 24.0, 44.0, 55.0}) c.fillEllipse(dx, 62, 4, 2, pal::plum);
  // Sheen.
  c.arc(32, 44 + squash / 2, 24, 3, 200, 250, pal::violet);
  c.fillEllipse(18, 28 + squash, 5, 3, pal::lavender);
  c.set(14, 34, pal::white);
  // Face on the left, where it walks.
  if (melting) {
    c.line(14, 46, 20, 50, pal::white, 2);
    c.line(14, 50, 20, 46, pal::white, 2);
    c.line(28, 46, 34, 50, pal::white, 2);
    c.line(28, 50, 34, 46, pal::white, 2);
  } else {
    oilEyes(c, 16, 38 + squash, false);
  }
  // BubbleA squeezes the mouth to half height.
  c.fillEllipse(22, 52, 8, pose == OilPose::BubbleA ? 2 : 4, pal::wine);
  c.fillRect(17, 49, 3, 2, pal::white);
  c.fillRect(24, 49, 3, 2, pal::white);
  // Little arms.
  c.fillEllipse(4, 48 - squash * 2, 4, 6, pal::plum);
  c.fillEllipse(60, 46 + squash * 2, 4, 6, pal::plum);
  c.outline(pal::ink);
  canvas.paste(c, 0, 0);
  if (pose == OilPose::BubbleA || pose == OilPose::BubbleB) {
    const double y = pose == OilPose::BubbleA ? 10 : 4;
    // The bubbles are outlined on their own canvas, so their ink does not change the body's
    // outline. They rise from y 10 in BubbleA to y 4 in BubbleB.
    Canvas bubbles(canvas.width(), canvas.height());
    bubbles.ring(44, y, 4, 1, pal::lavender);
    bubbles.ring(52, y + 6, 2.5, 1, pal::lavender);
    bubbles.outline(pal::ink);
    canvas.paste(bubbles, 0, 0);
  }
}

}  // namespace

void addBossPictures(PictureBook& book) {
  // The start index limits the rim wrapping at the end to the entries added here.
  const size_t first = book.size();
  const CatPose kCat[] = {CatPose::StepA, CatPose::StepB, CatPose::Calling, CatPose::Hissing};
  for (int n = 0; n < 4; ++n) {
    const CatPose pose = kCat[n];
    book.push_back({numbered("neko%d.png", n + 1), 256, 256,
                    [pose](Canvas& c, const Studio&) { cat(c, pose); }});
  }
  const MaidenPose kMaiden[] = {MaidenPose::Idle,   MaidenPose::Blink,    MaidenPose::Raise,
                                MaidenPose::Cast,   MaidenPose::CastHigh, MaidenPose::Thrust,
                                MaidenPose::Settle, MaidenPose::Appear,   MaidenPose::Fade};
  for (int n = 0; n < 9; ++n) {
    const MaidenPose pose = kMaiden[n];
    // The maiden's red becomes magenta only in these entries.
    book.push_back({numbered("miko%02d.png", n + 1), 64, 64,
                    recoloured([pose](Canvas& c, const Studio& s) { paintMaiden(c, s, pose); },
                               {{pal::red, pal::magenta}})});
  }
  for (int n = 0; n < 9; ++n) {
    const MaidenPose pose = kMaiden[n];
    book.push_back({numbered("miko_b%02d.png", n + 1), 64, 64,
                    [pose](Canvas& c, const Studio& s) { paintDouble(c, s, pose); }});
  }
  // The oil frames are numbered 1 to 6 and then 9; this list makes no numbers 7 or 8.
  const std::pair<int, OilPose> kOil[] = {
      {1, OilPose::WalkA}, {2, OilPose::WalkB}, {3, OilPose::BubbleA}, {4, OilPose::BubbleB},
      {5, OilPose::DashA}, {6, OilPose::DashB}, {9, OilPose::Melting},
  };
  for (const auto& [n, pose] : kOil) {
    // Each name is made by "oil%d.png", so the frames are oil1.png to oil6.png and oil9.png. The
    // lambda copies pose through an init-capture, because a structured binding cannot be captured
    // directly before C++20.
    book.push_back({numbered("oil%d.png", n), 64, 128,
                    [pose = pose](Canvas& c, const Studio&) { oil(c, pose); }});
  }
  // The bosses wear a light rim so they show on the arena's dark ground too.
  for (size_t k = first; k < book.size(); ++k) book[k].paint = rimmed(book[k].paint);
}
