/*
 * Tests SpriteEntity's position setters, its screen position against the game's scroll, motion
 * snapshots, collision resolution, ground and dash checks, off-screen and overlap tests, and
 * drawing. resolveWith repeatedly asks a map callable for a CollisionAnswer about the entity's
 * current MotionRecord and corrects position and mode from the answer. ScriptedMap answers from a
 * fixed list and keeps every record it was asked about, so tests can count the questions and check
 * what was asked. DrawTest loads one texture into the fake video and returns the draws that one
 * call makes.
 */
#include "entity/sprite_entity.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fakes.h"

namespace {

SpriteEntity box(double x, double y, int width, int height) {
  SpriteEntity e;
  e.x = x;
  e.y = y;
  e.width = width;
  e.height = height;
  return e;
}

// A hitCell of 1 is the ordinary solid cell in these tests; 2 is used below for a cell that ends
// resolution unmoved.
CollisionAnswer wall(int side, int edge, int cell = 1) {
  CollisionAnswer a;
  a.hitCell = cell;
  a.side = side;
  a.edge = edge;
  return a;
}

// Answers the scripted answers in turn, then "no hit", and remembers every question.
struct ScriptedMap {
  explicit ScriptedMap(std::vector<CollisionAnswer> script) : answers(std::move(script)) {}
  std::vector<CollisionAnswer> answers;
  std::vector<MotionRecord> asked;
  CollisionAnswer operator()(const MotionRecord& m) {
    asked.push_back(m);
    // Questions beyond the script get a default answer, which the tests treat as no hit.
    if (asked.size() > answers.size()) return {};
    return answers[asked.size() - 1];
  }
};

TEST(SpriteEntity, StartsZeroedVisibleAndWhite) {
  SpriteEntity e;
  EXPECT_EQ(e.moveMode, 0);
  EXPECT_EQ(e.x, 0);
  EXPECT_EQ(e.picture, nullptr);
  EXPECT_FALSE(e.flash.active);
  EXPECT_TRUE(e.blink.visible);
  EXPECT_FALSE(e.blink.blinking);
  EXPECT_EQ(e.colourArgb(), 0xFFFFFFFFu);
  EXPECT_TRUE(e.hitBoxes.boxes().empty());
}

TEST(SpriteEntity, PositionSettersKeepAnAxisOnOutOfRangeValues) {
  TestGame t;
  t.game->scrollX = 5;
  t.game->scrollY = 4;
  struct Case {
    double x, y;
    double wantX, wantY;
  } cases[] = {{0, 100, 7, 100}, {-1, 300, 7, 300}, {0, 0, 7, 9}, {12.5, -3, 12.5, 9}};
  for (const Case& c : cases) {
    SpriteEntity e = box(7, 9, 1, 1);
    e.setPosition(*t.game, c.x, c.y);
    EXPECT_EQ(e.x, c.wantX);
    EXPECT_EQ(e.y, c.wantY);
    EXPECT_EQ(e.screenX, c.wantX - 5) << "the screen position follows, kept axes too";
    EXPECT_EQ(e.screenY, c.wantY - 4);
  }

  SpriteEntity e = box(7, 9, 1, 1);
  // Tile row 3 gives y 96, and column −1 keeps x. Column 0 is taken as given, so the tile setter
  // accepts zero where setPosition did not.
  e.setTilePosition(-1, 3);
  EXPECT_EQ(e.x, 7);
  EXPECT_EQ(e.y, 96);
  e.setTilePosition(0, -1);
  EXPECT_EQ(e.x, 0);
  EXPECT_EQ(e.y, 96);
  EXPECT_EQ(e.screenY, 0) << "the tile setter leaves the screen position alone";
}

TEST(SpriteEntity, ScreenPositionSubtractsTheScroll) {
  TestGame t;
  t.game->scrollX = 100;
  t.game->scrollY = 40;
  SpriteEntity e = box(150.5, 60, 1, 1);
  // Only the x axis is updated: 150.5 − 100 = 50.5. Updating the full position then gives 60 − 40
  // = 20.
  e.updateScreenAxes(*t.game, 1, 0);
  EXPECT_EQ(e.screenX, 50.5);
  EXPECT_EQ(e.screenY, 0);
  e.updateScreenPosition(*t.game);
  EXPECT_EQ(e.screenY, 20);
}

TEST(SpriteEntity, MotionIsASnapshotOfTheLastFill) {
  SpriteEntity e = box(1, 2, 3, 4);
  e.pictureWidth = 5;
  e.pictureHeight = 6;
  e.vx = 7;
  e.vy = 8;
  e.mirrored = true;
  e.fillMotion();
  // Changing x after fillMotion does not show in copyMotion, which returns what the last fill
  // captured.
  e.x = 100;
  const MotionRecord m = e.copyMotion();
  EXPECT_EQ(m.x, 1);
  EXPECT_EQ(m.y, 2);
  EXPECT_EQ(m.width, 3);
  EXPECT_EQ(m.height, 4);
  EXPECT_EQ(m.pictureWidth, 5);
  EXPECT_EQ(m.pictureHeight, 6);
  EXPECT_EQ(m.vx, 7);
  EXPECT_EQ(m.vy, 8);
  EXPECT_TRUE(m.mirrored);
}

TEST(SpriteEntity, LandingOnAFloorEndsTheFall) {
  SpriteEntity e = box(100, 95, 20, 32);
  e.moveMode = MODE_FALLING;
  e.vy = 5;
  ScriptedMap map{{wall(SIDE_BELOW, 128)}};
  e.resolveWith(map);
  // The floor edge at 128 less the height of 32 puts y at 96. The second question, asked from y
  // 96, gets no hit, which ends resolution.
  EXPECT_EQ(e.y, 96);
  EXPECT_EQ(e.moveMode, MODE_GROUND);
  EXPECT_EQ(e.vy, 0);
  EXPECT_EQ(map.asked.size(), 2u) << "asks again after each correction";
  EXPECT_EQ(map.asked[1].y, 96);

  SpriteEntity free = box(0, 0, 20, 32);
  free.moveMode = MODE_FREE;
  free.vy = 5;
  ScriptedMap again{{wall(SIDE_BELOW, 64)}};
  free.resolveWith(again);
  // A free-moving entity is still pushed up to 64 − 32 = 32, but it keeps its mode and its vy.
  EXPECT_EQ(free.y, 32);
  EXPECT_EQ(free.moveMode, MODE_FREE);
  EXPECT_EQ(free.vy, 5);
}

TEST(SpriteEntity, CeilingTurnsARiseIntoAFallWithTheJumpsFlag) {
  SpriteEntity e = box(0, 70, 20, 32);
  e.jumpTimer.power = 16;
  e.moveMode = e.jumpTimer.start(e.vy, true);
  // Starting the jump sets vy to −16, and one jump step adds 0.98 to give −15.02.
  e.jumpStep();
  ScriptedMap map{{wall(SIDE_ABOVE, 64)}};
  e.resolveWith(map);
  // The ceiling edge of 64 becomes the entity's top.
  EXPECT_EQ(e.y, 64);
  EXPECT_EQ(e.moveMode, MODE_FALLING);
  EXPECT_TRUE(e.fallTimer.flag);
  EXPECT_EQ(e.fallTimer.t, 0);
  EXPECT_DOUBLE_EQ(e.vy, -15.02) << "the fall timer sets vy at its next step";
}

TEST(SpriteEntity, WallsStopOnlyTheHorizontalMotion) {
  // A right wall at 128 puts x at 128 − 20 = 108; a left wall at 64 puts x at 64.
  for (auto [side, edge, wantX] : {std::tuple{SIDE_RIGHT, 128, 108.0}, {SIDE_LEFT, 64, 64.0}}) {
    SpriteEntity e = box(100, 50, 20, 32);
    e.moveMode = MODE_FALLING;
    e.vx = 3;
    e.vy = 4.5;
    ScriptedMap map{{wall(side, edge)}};
    e.resolveWith(map);
    EXPECT_EQ(e.x, wantX);
    EXPECT_EQ(e.vx, 0);
    EXPECT_EQ(e.vy, 4.5);
    EXPECT_EQ(e.moveMode, MODE_FALLING);
  }
}

TEST(SpriteEntity, ResolutionStopsAfterFourCorrections) {
  SpriteEntity e = box(0, 0, 20, 32);
  ScriptedMap map{std::vector<CollisionAnswer>(10, wall(SIDE_BELOW, 128))};
  e.resolveWith(map);
  // It gives up after four corrections. The collision field keeps the last answer.
  EXPECT_EQ(map.asked.size(), 4u);
  EXPECT_EQ(e.collision.hitCell, 1);
}

TEST(SpriteEntity, AnInvisibleBlockEndsTheResolutionUnmoved) {
  SpriteEntity e = box(10, 20, 20, 32);
  e.moveMode = MODE_FALLING;
  ScriptedMap map{std::vector<CollisionAnswer>(10, wall(SIDE_BELOW, 128, 2))};
  e.resolveWith(map);
  // One question and no correction: the cell value of 2 stops resolution with the entity unmoved
  // and still falling.
  EXPECT_EQ(map.asked.size(), 1u);
  EXPECT_EQ(e.y, 20);
  EXPECT_EQ(e.moveMode, MODE_FALLING);
  EXPECT_EQ(e.collision.hitCell, 2);
}

TEST(SpriteEntity, GroundChecksStartAFallWhenNothingIsBelow) {
  SpriteEntity e;
  e.vy = 3;
  e.collision.groundCell = 1;
  // Ground below sets the ground mode and zeroes vy.
  e.checkGround();
  EXPECT_EQ(e.moveMode, MODE_GROUND);
  EXPECT_EQ(e.vy, 0);
  e.collision.groundCell = 0;
  e.fallTimer.flag = true;
  // With nothing below, a fall starts and the fall flag is cleared.
  e.checkGround();
  EXPECT_EQ(e.moveMode, MODE_FALLING);
  EXPECT_FALSE(e.fallTimer.flag);

  SpriteEntity d;
  d.moveMode = d.dash.set(2);
  d.collision.groundCell = 1;
  // A dash of 2 lasts two steps, as in the Countdown test.
  d.dashStep();
  EXPECT_EQ(d.moveMode, MODE_DASHING);
  d.dashStep();
  EXPECT_EQ(d.moveMode, MODE_GROUND);
  d.moveMode = d.dash.set(5);
  d.collision.groundCell = 0;
  // With nothing below, the dash turns into a fall with the flag set, where checkGround clears it.
  d.dashStep();
  EXPECT_EQ(d.moveMode, MODE_FALLING);
  EXPECT_TRUE(d.fallTimer.flag);
}

TEST(SpriteEntity, OffScreenOnlyWhenWhollyOutside) {
  struct Case {
    double sx, sy;
    bool off;
  } cases[] = {{640, 0, false}, {640.5, 0, true}, {0, 480, false}, {0, 480.5, true},
               {-10, 0, false}, {-10.5, 0, true}, {0, -20, false}, {0, -20.5, true}};
  for (const Case& c : cases) {
    SpriteEntity e = box(0, 0, 10, 20);
    e.screenX = c.sx;
    e.screenY = c.sy;
    EXPECT_EQ(e.offScreen(), c.off) << c.sx << "," << c.sy;
  }
}

TEST(SpriteEntity, OverlapIsStrict) {
  const SpriteEntity e = box(100, 100, 20, 20);
  EXPECT_FALSE(e.overlaps(HitBox{.height = 20, .width = 20, .x = 80, .y = 100, .damage = 1}));
  EXPECT_FALSE(e.overlaps(HitBox{.height = 20, .width = 20, .x = 100, .y = 120, .damage = 1}));
  // The boxes spanning 80.5 to 100.5 and 119 to 139 overlap by half a pixel and one pixel; the two
  // exact touches above do not count.
  EXPECT_TRUE(e.overlaps(HitBox{.height = 20, .width = 20, .x = 80.5, .y = 119, .damage = 1}));
}

struct DrawTest : ::testing::Test {
  DrawTest() {
    t.video.textureSize["robot.png"] = {64, 64};
    // The fake video is told the picture's size before loading, and the frame is begun so that
    // draws are recorded.
    t.game->dx2d.init();
    t.game->dx2d.loadTexture("robot.png", slot);
    t.game->dx2d.bigen();
  }
  std::vector<SpriteDraw> drawOnce(SpriteEntity& e) {
    t.video.draws.clear();
    e.draw(*t.game);
    return t.video.draws;
  }
  TestGame t;
  TextureSlot slot;
};

TEST_F(DrawTest, MirroredPictureSpansTheSameColumnsFromTheBox) {
  SpriteEntity e;
  e.picture = &slot;
  e.pictureWidth = 64;
  e.screenX = 100;
  e.screenY = 50;
  e.drawOffsetX = 8;
  e.drawOffsetY = 4;
  e.alpha = 0x80;
  e.red = 0x1FF;
  e.green = 0x10;
  e.blue = 0;

  auto draws = drawOnce(e);
  ASSERT_EQ(draws.size(), 1u);
  // The draw anchor is the screen position less the draw offset: 100 − 8 = 92 and 50 − 4 = 46.
  EXPECT_EQ(draws[0].x, 92);
  EXPECT_EQ(draws[0].y, 46);
  EXPECT_EQ(draws[0].scaleX, 1);
  EXPECT_FALSE(draws[0].source.has_value());
  EXPECT_EQ(draws[0].colour, 0x80FF1000u) << "each component keeps its low 8 bits";

  e.mirrored = true;
  draws = drawOnce(e);
  ASSERT_EQ(draws.size(), 1u);
  // Mirrored, the anchor is 164, which is screenX plus the picture width of 64, and scaleX becomes
  // −1.
  EXPECT_EQ(draws[0].x, 164);
  EXPECT_EQ(draws[0].scaleX, -1);
  EXPECT_EQ(draws[0].scaleY, 1);
}

TEST_F(DrawTest, BlinkingHidesTheEntityInTurnsOfThree) {
  SpriteEntity e;
  e.picture = &slot;
  e.blink.start();
  std::vector<int> shown;
  for (int i = 0; i < 9; ++i) {
    // The blinker is ticked before each draw, and a draw happens only on the visible ticks of the
    // Blinker pattern.
    e.blink.tick();
    shown.push_back(static_cast<int>(drawOnce(e).size()));
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 0, 0, 0, 1, 1, 1, 0}));
}

TEST_F(DrawTest, NoPictureDrawsNothing) {
  SpriteEntity e;
  EXPECT_TRUE(drawOnce(e).empty());
  e.drawPlain(*t.game);
  EXPECT_TRUE(t.video.draws.empty());

  e.picture = &slot;
  e.screenX = 3.5;
  e.mirrored = true;
  e.alpha = 0;
  // drawPlain draws at screenX unmirrored in opaque white, even with alpha 0.
  e.drawPlain(*t.game);
  ASSERT_EQ(t.video.draws.size(), 1u);
  EXPECT_EQ(t.video.draws[0].x, 3.5f);
  EXPECT_EQ(t.video.draws[0].scaleX, 1) << "the plain draw ignores facing and colour";
  EXPECT_EQ(t.video.draws[0].colour, 0xFFFFFFFFu);
}

}  // namespace
