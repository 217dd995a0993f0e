#include <gtest/gtest.h>

#include "player_world.h"

namespace {

// Stage 1 with a flat floor along its bottom row and an empty sky, and none of its enemies
// but the gate that ends it (which does no harm).
std::map<std::string, std::string> flatStage() {
  std::map<std::string, std::string> maps{{"sora.txt", blockWithFloor(-1)}};
  for (int block = 1; block <= 8; ++block) {
    maps["1-" + std::to_string(block) + ".txt"] = blockWithFloor(14);
  }
  return maps;
}

TEST(PlayerCamera, PushesTheViewFromTheRightMarginUntilSixCellsBeforeTheMapsEnd) {
  PlayerWorld world(1, flatStage());
  world.game().ectl.clearEnemies();
  world.game().placeEnemy(145, 26, 1);
  world.land();
  ASSERT_EQ(world.player().x, 160);
  const GCtl& gctl = world.game().gctl;
  ASSERT_EQ(gctl.scrollX, 0);

  world.keys({SLOT_RIGHT});
  for (int frame = 0; frame < 400 && gctl.scrollX == 0; ++frame) world.frames(1);
  // The right edge passed screen x 448 in the move before, and the machine stays put on
  // the screen from then on.
  EXPECT_EQ(world.player().x, 432);
  EXPECT_EQ(gctl.scrollX, 2);
  for (int frame = 0; frame < 100; ++frame) {
    world.frames(1);
    ASSERT_EQ(world.player().x - gctl.scrollX, 430) << frame;
  }

  for (int frame = 0; frame < 3000 && world.player().x < 5100; ++frame) world.frames(1);
  // The view stopped once the right edge came within 192 pixels of the map's end, just short
  // of the map's own limit (4480); the machine walked on to the end.
  EXPECT_EQ(world.player().x, 5100);
  EXPECT_EQ(gctl.scrollX, 4476);
}

TEST(PlayerCamera, OneScreenMapsNeverScroll) {
  struct Case {
    int scene;
    const char* mapFile;
    std::string map;
  };
  struct Move {
    std::initializer_list<int> down;
    int frames;
  };
  // Out to the right edge, back to the left one, dashing and jumping on the way.
  const Move moves[] = {{{SLOT_RIGHT}, 100},        {{SLOT_RIGHT, SLOT_B1}, 40},
                        {{SLOT_RIGHT}, 100},        {{}, 1},
                        {{SLOT_LEFT, SLOT_B3}, 60}, {{SLOT_LEFT}, 200}};
  for (const Case& c :
       {Case{0, "s1.txt", titleWithPen()}, Case{5, "boss1.txt", blockWithFloor(14)}}) {
    PlayerWorld world(c.scene, {{c.mapFile, c.map}});
    world.land();
    const GCtl& gctl = world.game().gctl;
    double rightmost = 0;
    double leftmost = 640;
    for (const Move& move : moves) {
      world.keys(move.down);
      for (int frame = 0; frame < move.frames; ++frame) {
        world.frames(1);
        ASSERT_EQ(gctl.scrollX, 0) << c.scene;
        ASSERT_EQ(gctl.scrollY, 0) << c.scene;
        rightmost = std::max(rightmost, world.player().x);
        leftmost = std::min(leftmost, world.player().x);
      }
    }
    EXPECT_EQ(gctl.scene, c.scene);
    EXPECT_GT(rightmost, 448) << "reached the right margin";
    EXPECT_LT(leftmost, 192) << "reached the left margin";
  }
}

}  // namespace
