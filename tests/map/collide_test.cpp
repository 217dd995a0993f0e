/*
 * Checks TileMap::collide against hand-worked cases and against fullScan, a literal cell-by-cell
 * reference. Each case places cells with setCell, describes a box and its velocity with moving,
 * and reads fields of the returned CollisionAnswer. The first case also passes the answer to
 * SpriteEntity::resolveWith to see the box snapped onto the cell.
 */
#include <gtest/gtest.h>

#include <random>

#include "full_scan.h"
#include "map/scene_maps.h"
#include "map/tile_map.h"
#include "map_test_support.h"

namespace {

// Compares all ten fields as one vector, so a mismatch prints both sets along with the box that
// caused it. Being an ASSERT, it only leaves this helper, so callers must check HasFatalFailure.
void expectSameAnswer(const CollisionAnswer& got, const CollisionAnswer& want,
                      const MotionRecord& m) {
  const auto fields = [](const CollisionAnswer& a) {
    return std::vector<int>{a.hitCell,       a.groundCell,   a.belowRightCell, a.belowLeftCell,
                            a.rightWallCell, a.leftWallCell, a.headCell,       a.reserved,
                            a.side,          a.edge};
  };
  ASSERT_EQ(fields(got), fields(want))
      << "box " << m.width << "x" << m.height << " at (" << m.x << ", " << m.y << ") moving ("
      << m.vx << ", " << m.vy << ")";
}

TEST(Collide, LandingOnAWallCellFromAbove) {
  Ma1 map;
  setCell(map, 3, 4, 1);
  // Cell (3, 4) spans x 96..128 and y 128..160, and the box moved by vy 5 covers y 100..132. The
  // offsets dx = 10 + 100 - 112 = -2 and dy = 16 + 95 - 144 = -33 make the vertical side win, with
  // the cell's top, 128, as the edge.
  const CollisionAnswer a = map.collide(moving(100, 95, 20, 32, 0, 5));
  EXPECT_EQ(a.hitCell, 1);
  EXPECT_EQ(a.side, SIDE_BELOW);
  EXPECT_EQ(a.edge, 128);
  EXPECT_EQ(a.groundCell, 1);

  SpriteEntity e;
  e.x = 100;
  e.y = 95;
  e.width = 20;
  e.height = 32;
  e.vy = 5;
  e.moveMode = MODE_FALLING;
  e.resolveWith([&map](const MotionRecord& m) { return map.collide(m); });
  EXPECT_EQ(e.y, 96);
  EXPECT_EQ(e.moveMode, MODE_GROUND);
}

TEST(Collide, HitsNeedStrictOverlapAndTheFirstColumnWins) {
  Ma0 map;
  setCell(map, 4, 5, 1);
  setCell(map, 5, 5, 2);
  // The right edge 100 + 28 = 128 equals the cell's left edge, and the strict less-than test
  // rejects it; the next line does the same vertically with 120 + 8 + 32 = 160.
  EXPECT_EQ(map.collide(moving(100, 160, 28, 32, 0, 0)).hitCell, 0) << "touching at x 128";
  EXPECT_EQ(map.collide(moving(110, 120, 20, 8, 0, 32)).hitCell, 0) << "touching at y 160";

  // Falling onto both cells: the left one answers, from above.
  const CollisionAnswer a = map.collide(moving(120, 120, 20, 32, 0, 10));
  // The moved box overlaps cell (4, 5), and the offsets are taken from the box before it moves: dx
  // = 10 + 120 - 144 = -14 and dy = 16 + 120 - 176 = -40.
  EXPECT_EQ(a.hitCell, 1);
  EXPECT_EQ(a.side, SIDE_BELOW);
  EXPECT_EQ(a.edge, 160);
}

TEST(Collide, EqualDistancesAnswerSideways) {
  Ma0 map;
  setCell(map, 5, 5, 1);
  // Box centre (150, 150), cell centre (176, 176): dx = dy = -26.
  CollisionAnswer a = map.collide(moving(140, 140, 20, 20, 20, 20));
  // A tie fails the strict |dx| < |dy| test and takes the horizontal branch; a negative dx gives
  // the cell's left edge, 160.
  EXPECT_EQ(a.side, SIDE_RIGHT);
  EXPECT_EQ(a.edge, 160);
  // Centre (202, 150): dx = 26, dy = -26.
  a = map.collide(moving(192, 140, 20, 20, -20, 20));
  EXPECT_EQ(a.side, SIDE_LEFT);
  EXPECT_EQ(a.edge, 192);
  // Centre (150, 202): dx = -26, dy = 26.
  a = map.collide(moving(140, 192, 20, 20, 20, -20));
  EXPECT_EQ(a.side, SIDE_RIGHT);
}

TEST(Collide, SideProbesCoverTheRowsTheHeightSpans) {
  Ma0 map;
  setCell(map, 6, 3, 1);  // beside the second row only
  setCell(map, 1, 2, 2);  // an invisible block beside the first row
  // The probes read columns (64 - 1) / 32 = 1 and (64 + 127 + 1) / 32 = 6 from row 80 / 32 = 2,
  // over height / 32 rows rounded up. Height 32 reads row 2 only. Height 33 also reads row 3,
  // where the right wall's 1 stops the loop after the left probe has been overwritten with 0.
  // Height 0 reads nothing.
  struct Case {
    int height;
    int right, left;
  } cases[] = {{32, 0, 2}, {33, 1, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    const CollisionAnswer a = map.collide(moving(64, 80, 127, c.height));
    EXPECT_EQ(a.rightWallCell, c.right) << c.height;
    EXPECT_EQ(a.leftWallCell, c.left) << c.height;
    EXPECT_EQ(a.hitCell, 0);
  }
}

TEST(Collide, CornerProbesOnlyOnStages) {
  Ma1 stage;
  Ma0 title;
  MaB3 arena;
  for (TileMap* map : {static_cast<TileMap*>(&stage), static_cast<TileMap*>(&title),
                       static_cast<TileMap*>(&arena)}) {
    setCell(*map, 3, 4, 1);
    setCell(*map, 2, 4, 2);
  }
  const MotionRecord standing = moving(80, 96, 24, 32);
  EXPECT_EQ(stage.collide(standing).belowRightCell, 1);
  EXPECT_EQ(stage.collide(standing).belowLeftCell, 2);
  for (const TileMap* map : {static_cast<TileMap*>(&title), static_cast<TileMap*>(&arena)}) {
    // The ground probe covers columns 2 and 3 of row 4, and column 3's 1 overwrites column 2's 2.
    const CollisionAnswer a = map->collide(standing);
    EXPECT_EQ(a.belowRightCell, 0);
    EXPECT_EQ(a.belowLeftCell, 0);
    EXPECT_EQ(a.groundCell, 1) << "the ground probe reports the last cell in scan order";
  }
}

TEST(Collide, ArenaTwoStopsTheSideProbesAtAWallOverhead) {
  MaB2 arena;
  Ma0 plain;
  for (TileMap* map : {static_cast<TileMap*>(&arena), static_cast<TileMap*>(&plain)}) {
    setCell(*map, 5, 3, 1);  // over the head, in the column of the left edge
    setCell(*map, 6, 5, 1);  // beside the lower body
  }
  const MotionRecord body = moving(170, 128, 40, 64);
  // The arena's head probe reads (170 / 32, 127 / 32) = (5, 3), finds 1 and breaks before row 5,
  // where the right probe at column 6 would find the wall. Afterwards it reads row (128 + 64) / 32
  // - 1 = 5.
  const CollisionAnswer a = arena.collide(body);
  EXPECT_EQ(a.rightWallCell, 0);
  EXPECT_EQ(a.headCell, 0) << "after the loop the head probe looks at the box's own row";
  EXPECT_EQ(plain.collide(body).rightWallCell, 1);
  EXPECT_EQ(plain.collide(body).headCell, 0);
}

TEST(Collide, AgreesWithTheFullScanOnRandomMaps) {
  // A fixed seed draws the same maps and boxes on every run, so a failure repeats.
  std::mt19937 random(20240611);
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto coordinate = [&](int limit) {
    // Whole cells, whole pixels and fractions, some outside the grid.
    const int kind = pick(0, 2);
    if (kind == 0) return pick(-3, limit / 32 + 3) * 32.0;
    if (kind == 1) return static_cast<double>(pick(-100, limit + 100));
    return pick(-100, limit + 100) + pick(1, 99) / 100.0;
  };
  auto velocity = [&]() {
    const int kind = pick(0, 2);
    if (kind == 0) return 0.0;
    if (kind == 1) return static_cast<double>(pick(-40, 40));
    return pick(-4000, 4000) / 100.0;
  };
  const MapShape shapes[] = {
      MapShape{},
      MapShape{.headProbe = true},
      MapShape{.columns = 47, .rows = 33, .cornerProbes = true},
  };
  for (const MapShape& shape : shapes) {
    for (int round = 0; round < 40; ++round) {
      TileMap map(shape);
      const int density = pick(5, 60);
      for (int& code : map.cells) {
        // Roughly density percent of cells are filled, and one filled cell in ten gets code 2,
        // which the side probes do not stop at.
        code = pick(0, 99) < density ? (pick(0, 9) == 0 ? 2 : 1) : 0;
      }
      for (int i = 0; i < 500; ++i) {
        const int heights[] = {0, 31, 32, 33, 64, pick(1, 120)};
        const MotionRecord m = moving(coordinate(shape.columns * 32), coordinate(shape.rows * 32),
                                      pick(0, 5) == 0 ? 32 : pick(0, 120), heights[pick(0, 5)],
                                      velocity(), velocity());
        expectSameAnswer(map.collide(m), fullScan(map, m), m);
        // Ends the test at the first mismatch.
        if (HasFatalFailure()) return;
      }
    }
  }
}

}  // namespace
