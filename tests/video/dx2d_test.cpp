/*
 * Checks DX2D against a RecordingVideo fake. Sprites reach the video only between bigen and
 * present, and only for slots that hold a loaded texture. init fails when Hit.png cannot load, and
 * bigen fails after release. setDebugText with 0 replaces the text and with 1 appends to it.
 */
#include "media/dx2d.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace {

TEST(DX2D, DrawsOnlyInsideAFrameAndOnlyLoadedSlots) {
  RecordingVideo video;
  DX2D dx2d(video);
  ASSERT_TRUE(dx2d.init());
  TextureSlot empty;
  // This draw comes before bigen, so the recorder must not see it; only the draw at (3, 4) is
  // counted.
  dx2d.drawSprite(dx2d.hitTexture, {});
  ASSERT_TRUE(dx2d.bigen());
  dx2d.drawSprite(empty, {});
  dx2d.drawSprite(dx2d.hitTexture, {.x = 3, .y = 4});
  dx2d.present();
  ASSERT_EQ(video.draws.size(), 1u);
  EXPECT_EQ(video.draws[0].texture, dx2d.hitTexture.id);
  EXPECT_EQ(video.draws[0].x, 3);
  EXPECT_EQ(video.presents, 1);
}

TEST(DX2D, InitFailsWithoutTheMarkerPictureAndBigenFailsAfterRelease) {
  RecordingVideo video;
  video.missing = {"Hit.png"};
  DX2D broken(video);
  EXPECT_FALSE(broken.init());

  RecordingVideo good;
  DX2D dx2d(good);
  ASSERT_TRUE(dx2d.init());
  dx2d.release();
  EXPECT_FALSE(dx2d.bigen());
  EXPECT_EQ(good.presents, 0);
}

TEST(DX2D, DebugTextReplacesOrAppends) {
  RecordingVideo video;
  DX2D dx2d(video);
  ASSERT_TRUE(dx2d.init());
  EXPECT_EQ(dx2d.debugText, "");
  dx2d.setDebugText("a", 0);
  dx2d.setDebugText("b", 1);
  EXPECT_EQ(dx2d.debugText, "ab");
  dx2d.setDebugText("c", 0);
  EXPECT_EQ(dx2d.debugText, "c");
}

}  // namespace
