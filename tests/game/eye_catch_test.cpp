/*
 * Tests the ECC eye-catch transition. initEyeChath loads the four panel pictures. start arms it,
 * and each update advances it: the panels close from the sides, update returns true once at the
 * closed point, then the panels open upwards and downwards until 50 updates have passed.
 * EyeCatchRig wires a RecordingVideo into a DX2D and the ECC, and drawFrame wraps one draw call in
 * a begun and presented frame so that only that frame's draws are returned.
 */
#include "game/eye_catch.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace {

struct EyeCatchRig {
  EyeCatchRig() { dx2d.init(); }
  // The panels' draws of one frame, in panel order.
  std::vector<SpriteDraw> drawFrame() {
    dx2d.bigen();
    eye.draw();
    dx2d.present();
    return video.draws;
  }

  RecordingVideo video;
  DX2D dx2d{video};
  ECC eye{dx2d};
};

TEST(EyeCatch, SignalsTheSwitchOnceInThe25thOfFiftyUpdates) {
  EyeCatchRig rig;
  ASSERT_TRUE(rig.eye.initEyeChath());
  EXPECT_FALSE(rig.eye.active);
  // Before start it is inactive and update never signals.
  EXPECT_FALSE(rig.eye.update());

  rig.eye.start();
  std::vector<int> signals;
  int updates = 0;
  while (rig.eye.active) {
    ++updates;
    // The update index is recorded whenever update signals the scene switch.
    if (rig.eye.update()) signals.push_back(updates);
    if (updates == 25) {
      EXPECT_EQ(rig.eye.progress, ECC::kClosed);
    }
    ASSERT_LE(updates, 100);
  }
  EXPECT_EQ(signals, std::vector<int>{25});
  EXPECT_EQ(updates, 50);

  // A new start closes horizontally again.
  rig.eye.start();
  EXPECT_TRUE(rig.eye.horizontal);
  EXPECT_EQ(rig.eye.progress, 0);
}

TEST(EyeCatch, PanelsCloseFromTheSidesAndOpenUpAndDown) {
  struct Case {
    int updates;  // after start
    double x[4];
    double y[4];
  };
  // The side panels move 320 pixels over 24 updates, about 13.33 per update, so they have moved
  // 160 after 12 updates and 320 after 24.
  const double half = 120 * 1.333333;
  const double closed = 240 * 1.333333;
  const Case cases[] = {
      {0, {-320, 640, -320, 640}, {0, 0, 240, 240}},
      {12, {half - 320, 640 - half, half - 320, 640 - half}, {0, 0, 240, 240}},
      {24, {closed - 320, 640 - closed, closed - 320, 640 - closed}, {0, 0, 240, 240}},
      // The frame drawn right after the switch is still fully covered.
      {25, {0, 320, 0, 320}, {0, 0, 240, 240}},
      {37, {0, 320, 0, 320}, {-120, -120, 360, 360}},
      {49, {0, 320, 0, 320}, {-240, -240, 480, 480}},
  };
  for (const Case& c : cases) {
    EyeCatchRig rig;
    ASSERT_TRUE(rig.eye.initEyeChath());
    rig.eye.start();
    for (int i = 0; i < c.updates; ++i) rig.eye.update();
    const std::vector<SpriteDraw> draws = rig.drawFrame();
    ASSERT_EQ(draws.size(), 4u) << c.updates;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "after " << c.updates << " updates, panel " << i + 1);
      EXPECT_EQ(rig.video.fileOf(draws[i].texture), "change" + std::to_string(i + 1) + ".png");
      EXPECT_EQ(draws[i].x, static_cast<float>(c.x[i]));
      EXPECT_EQ(draws[i].y, static_cast<float>(c.y[i]));
      EXPECT_FLOAT_EQ(draws[i].scaleX, 0.625f);
      EXPECT_FLOAT_EQ(draws[i].scaleY, 0.9380863f);
      EXPECT_EQ(draws[i].colour, 0xFFFFFFFFu);
      EXPECT_FALSE(draws[i].source.has_value());
    }
  }
}

TEST(EyeCatch, DrawsNothingWhenIdleOrFinished) {
  EyeCatchRig rig;
  ASSERT_TRUE(rig.eye.initEyeChath());
  EXPECT_TRUE(rig.drawFrame().empty());
  rig.eye.start();
  for (int i = 0; i < 50; ++i) rig.eye.update();
  // Fifty updates finish it, and a finished transition draws nothing, as an idle one does.
  EXPECT_TRUE(rig.drawFrame().empty());
}

TEST(EyeCatch, LoadingStopsAtTheFirstMissingPanel) {
  EyeCatchRig rig;
  rig.video.missing = {"change2.png"};
  EXPECT_FALSE(rig.eye.initEyeChath());
  // The first recorded load is skipped. After it, only change1.png was loaded, so nothing past the
  // missing change2.png is loaded.
  const std::vector<std::string> tried(rig.video.loaded.begin() + 1, rig.video.loaded.end());
  EXPECT_EQ(tried, std::vector<std::string>{"change1.png"});
}

}  // namespace
