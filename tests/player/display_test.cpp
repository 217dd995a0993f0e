#include <gtest/gtest.h>

#include "player_world.h"

namespace {

std::uint32_t alphaOf(const SpriteDraw& draw) {
  return draw.colour >> 24;
}

TEST(PlayerDisplay, GaugesShowHitPointsAndTheChargeInSixSteps) {
  struct Case {
    int charge;
    int chargeAfter;  // the charge never shows more than full
    const char* gauge;
  };
  const Case cases[] = {{0, 0, "milk0.png"},  {2, 2, "milk0.png"},   {3, 3, "kofe1.png"},
                        {8, 8, "kofe2.png"},  {14, 14, "kofe4.png"}, {15, 15, "kofe5.png"},
                        {40, 15, "kofe5.png"}};
  PlayerWorld world;
  world.land();
  RecordingVideo& video = world.test.video;
  for (const Case& c : cases) {
    world.game().charge = c.charge;
    world.frames(1);
    EXPECT_EQ(world.game().charge, c.chargeAfter);
    const auto gauge = video.drawsOf(c.gauge);
    ASSERT_FALSE(gauge.empty()) << c.charge;
    EXPECT_EQ(gauge.back().x, 32) << c.charge;
    EXPECT_EQ(gauge.back().y, 0);
  }
  const auto hitPoints = video.drawsOf("milk5.png");
  ASSERT_EQ(hitPoints.size(), 1u);
  EXPECT_EQ(hitPoints[0].x, 0);
  // The machine's picture stands 14 pixels left of and 32 above its box; facing left it is
  // mirrored over the box's columns.
  const auto machine = video.drawsOf("meca_s.png");
  ASSERT_EQ(machine.size(), 1u);
  EXPECT_EQ(machine[0].x, 160 - 14);
  EXPECT_EQ(machine[0].y, 14 * 32 - 32 - 32);
  world.player().mirrored = true;
  world.frames(1);
  EXPECT_EQ(video.drawsOf("meca_s.png")[0].x, 160 + 32);
  EXPECT_EQ(video.drawsOf("meca_s.png")[0].scaleX, -1);
}

TEST(PlayerDisplay, WeaponIconsCrossFadeAndTheirOpacitiesAlwaysAddUpToFull) {
  PlayerWorld world;
  RecordingVideo& video = world.test.video;
  const std::vector<int> switchFrames = {20, 23, 30, 33, 50};
  std::vector<std::uint32_t> meleeAlpha;
  for (int frame = 0; frame < 70; ++frame) {
    const bool switching =
        std::find(switchFrames.begin(), switchFrames.end(), frame) != switchFrames.end();
    world.keys(switching ? std::initializer_list<int>{SLOT_B4} : std::initializer_list<int>{});
    world.frames(1);
    const auto melee = video.drawsOf("weapon1.png");
    const auto gun = video.drawsOf("weapon2.png");
    ASSERT_EQ(melee.size(), 1u);
    ASSERT_EQ(gun.size(), 1u);
    EXPECT_EQ(alphaOf(melee[0]) + alphaOf(gun[0]), 255u) << frame;
    EXPECT_EQ(melee[0].colour & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(melee[0].x, 16);
    EXPECT_EQ(melee[0].y, 64);
    meleeAlpha.push_back(alphaOf(melee[0]));
  }
  // Every scene starts with the chosen icon faded out; it fades in over 13 frames.
  EXPECT_EQ(meleeAlpha[0], 20u);
  EXPECT_EQ(meleeAlpha[12], 255u);
  // A switch goes into effect at the frame's control step and shows from the next update on.
  EXPECT_EQ(meleeAlpha[21], 235u);
  EXPECT_EQ(meleeAlpha[24], 255u - 20 * 3 + 20 * 1);
  // The fifth switch selects the gun for good: gone 13 frames later.
  EXPECT_EQ(meleeAlpha[51 + 12], 0u);
}

TEST(PlayerPictures, EveryPictureIsNeededToStartAndAllAreReleased) {
  for (const char* missing : {"meca_deth2.png", "weapon2.png"}) {
    TestGame t;
    t.video.missing.push_back(missing);
    EXPECT_FALSE(t.start());
    EXPECT_EQ(t.dialogs.messages.back(), "Player") << missing;
  }
  PlayerWorld world;
  const size_t texturesBefore = world.test.video.live.size();
  world.player().release();
  for (const TextureSlot& slot : world.player().pictures) EXPECT_TRUE(slot.empty());
  EXPECT_EQ(world.test.video.live.size(), texturesBefore - kPlayerPictureCount);
}

}  // namespace
