/*
 * Covers the shot controller as a whole: picture loading and release, draw order, how a cut-in
 * holds other projectiles, clearing, off-screen removal, one-sided hit testing and the counting
 * queries. The picture tests build a bare TestGame and compare the recorded loads. The rest use
 * ShotTest, fill the arrays with fireEveryKind or single fire calls, then step, draw or test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "every_shot.h"
#include "shot_fixture.h"

namespace {

// init loads in this order. neko5.png appears twice, so the 24 loads name 23 distinct files.
const std::vector<std::string> kLoadOrder = {
    "tama1.png",  "hatu2.png",  "tyun2.png", "d1.png",    "d2.png",      "neko5.png",
    "neko5.png",  "tama4.png",  "tama5.png", "tama6.png", "oil7.png",    "oil8.png",
    "tama7.png",  "tama8.png",  "tama9.png", "cut.png",   "cutback.png", "fruth.png",
    "tama11.png", "tama12.png", "tama3.png", "tama2.png", "tama13.png",  "tama14.png"};

TEST(BCtlPictures, LoadsTheTwentyFourPicturesInOrderAndReleasesThem) {
  TestGame t;
  ASSERT_TRUE(t.game->bctl.init());
  EXPECT_EQ(t.video.loaded, kLoadOrder);
  EXPECT_EQ(t.video.live.size(), 24u);
  t.game->bctl.release();
  EXPECT_TRUE(t.video.live.empty());
  for (const TextureSlot& slot : t.game->bctl.pictures()) EXPECT_TRUE(slot.empty());
}

TEST(BCtlPictures, StopsAtTheFirstMissingPicture) {
  TestGame t;
  t.video.missing = {"tama13.png"};
  EXPECT_FALSE(t.game->bctl.init());
  // tama13.png is the 23rd load, so the recorded loads stop just before it. That is kLoadOrder
  // without its last two entries, and slot 23 stays empty.
  EXPECT_EQ(t.video.loaded, std::vector<std::string>(kLoadOrder.begin(), kLoadOrder.end() - 2));
  EXPECT_TRUE(t.game->bctl.pictures()[23].empty());
}

using BCtlTest = ShotTest;

TEST_F(BCtlTest, DrawsTheKindsInOrderWithTwentyBeforeNineteen) {
  fireEveryKind(bctl);
  bctl.fireSpecial(5, 0, 0);
  EXPECT_EQ(drawnFiles(),
            (std::vector<std::string>{
                "tama1.png",  "tama12.png", "hatu2.png", "tyun2.png",  "d1.png",    "cutback.png",
                "cut.png",    "fruth.png",  "neko5.png", "neko5.png",  "tama4.png", "tama5.png",
                "tama6.png",  "oil7.png",   "oil8.png",  "tama7.png",  "tama8.png", "tama9.png",
                "tama11.png", "tama3.png",  "tama2.png", "tama13.png", "tama14.png"}));
  // fireEveryKind makes 21 projectiles and the cut-in makes one more, for 22. The 23 draws come
  // from the cut-in drawing both cutback.png and cut.png.
  EXPECT_EQ(bctl.totalProjectiles(), 22);
}

TEST_F(BCtlTest, EveryPictureIsShownInFlight) {
  fireEveryKind(bctl);
  updates(20);
  bctl.fire(4, 0, 300, 40, 1, 0);  // a fresh shot still shows the first picture
  bctl.fireSpecial(5, 0, 0);
  updates(1);
  std::vector<std::string> files = drawnFiles();
  std::sort(files.begin(), files.end());
  // Repeated draws are collapsed, so the files drawn can be compared as a set with the 23 distinct
  // loaded files.
  files.erase(std::unique(files.begin(), files.end()), files.end());
  std::vector<std::string> expected = kLoadOrder;
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(files, expected);
}

TEST_F(BCtlTest, ACutInHoldsEveryOtherProjectileStill) {
  bctl.fire(4, 0, 100, 200, 5, 0);
  bctl.fire(0, 22, 100, 300, 5, 0);
  bctl.fireSpecial(5, 0, 0);
  // A hit mark left during the cut-in is not replaced by a frame step, so it is dropped.
  bctl.test(boxAt(100, 300, 16, 16), 0);
  // The bullet marked by the test is gone after one update, even while the cut-in plays.
  updates(1);
  EXPECT_EQ(shots<0>().size(), 0u);
  // Forty-nine updates in all: the cut-in is still alive and the kind-4 shot has not moved from x
  // 100.
  updates(48);
  ASSERT_EQ(bctl.count(5), 1);
  EXPECT_EQ(shots<4>()[0].x, 100);
  EXPECT_EQ(drawFrame().size(), 3u);  // backdrop, cut-in and the waiting shot
  // The cut-in ends in update 50, yet the held shot still does not move until update 51, when it
  // advances its speed of 5.
  updates(1);
  EXPECT_EQ(bctl.count(5), 0);
  EXPECT_EQ(shots<4>()[0].x, 100);
  updates(1);
  EXPECT_EQ(shots<4>()[0].x, 105);
}

TEST_F(BCtlTest, ClearKeepsOnlyTheCutIn) {
  fireEveryKind(bctl);
  bctl.fireSpecial(5, 0, 0);
  bctl.clear();
  EXPECT_EQ(bctl.totalProjectiles(), 1);
  EXPECT_EQ(bctl.count(5), 1);
  bctl.fire(0, 22, 100, 100, 5, 0);
  // The cut-in kept by clear ends within these 50 updates. The bullet fired after the clear is
  // held the whole time and is still at x 100.
  updates(50);
  EXPECT_EQ(bctl.count(5), 0);
  EXPECT_EQ(shots<0>()[0].x, 100);
}

// The shots at 700 and 800 lie beyond the right edge and are removed together. The survivors keep
// their firing order, so tags 1 and 4 remain.
TEST_F(BCtlTest, RemovalDropsNeighboursAndKeepsTheOrderOfTheRest) {
  bctl.fire(0, 1, 100, 100, 0, 0);
  bctl.fire(0, 2, 700, 100, 0, 0);
  bctl.fire(0, 3, 800, 100, 0, 0);
  bctl.fire(0, 4, 200, 100, 0, 0);
  updates(1);
  ASSERT_EQ(shots<0>().size(), 2u);
  EXPECT_EQ(shots<0>()[0].ownerTag, 1);
  EXPECT_EQ(shots<0>()[1].ownerTag, 4);
}

TEST_F(BCtlTest, OffScreenMeansBeyondTheEdgeNotOnIt) {
  bctl.fire(0, 22, 640, 100, 0, 0);
  bctl.fire(0, 22, 640, 100, 0, 0);
  shots<0>()[1].x = 640.5;
  updates(1);
  ASSERT_EQ(shots<0>().size(), 1u);
  EXPECT_EQ(shots<0>()[0].x, 640);
}

TEST_F(BCtlTest, TestsOneSideOnly) {
  const HitBox box = boxAt(100, 100, 32, 32);
  bctl.fire(4, 0, 100, 100, 5, 0);
  bctl.fireSpecial(6, 440, -100);  // the sweep lies over (100, 100)
  bctl.fireSpecial(5, 612, -128);  // and so does the cut-in
  // Filter 0 ignores the kind-4 shot, the sweep and the cut-in, even though all three lie over the
  // box.
  EXPECT_EQ(bctl.test(box, 0).kind, HIT_NONE);
  bctl.clear();
  bctl.fire(0, 22, 100, 100, 5, 0);
  // The tag-22 bullet is ignored under filter 2 but hits under filter 0 for damage 1.
  EXPECT_EQ(bctl.test(box, 2).kind, HIT_NONE);
  const HitResult hit = bctl.test(box, 0);
  EXPECT_EQ(hit.damage, 1);
  EXPECT_EQ(hit.kind, HIT_ATTACK);
}

TEST_F(BCtlTest, MarksOnlyTheFirstHitInTestOrder) {
  struct Case {
    std::vector<int> kinds;  // fired in this order, all over the box
    int filter;
    int marked;
  };
  const Case cases[] = {
      {{21, 19, 20}, 0, 20},
      {{1, 0}, 0, 0},
      {{3, 4}, 0, 3},
      {{6, 4}, 2, 4},
  };
  for (const Case& c : cases) {
    bctl.clear();
    for (int kind : c.kinds) {
      // Kinds 4 and 6 are fired with tag 0, and every other kind with tag 22.
      const int tag = kind == 4 || kind == 6 ? 0 : 22;
      // Each kind goes through the operation that accepts it. Kind 1 is made only by
      // fireDelayedAim.
      if (kind == 1) bctl.fireDelayedAim(tag, 100, 100, 0, 0, 5);
      if (kind == 6) bctl.fireSpecial(6, 440, -100);
      if (kind == 19 || kind == 20 || kind == 21) bctl.fireTimed(kind, tag, 100, 100, 0, 0, 5);
      if (kind == 0 || kind == 3 || kind == 4) bctl.fire(kind, tag, 100, 100, 0, 0);
    }
    ASSERT_NE(bctl.test(boxAt(100, 100, 16, 16), c.filter).kind, HIT_NONE);
    std::vector<int> marked;
    // forEachKind walks the kinds in ShotKindOrder, so marked lists spent shots kind by kind.
    forEachKind(ShotKindOrder{}, [&](auto kind) {
      for (const auto& shot : shots<kind>()) {
        if (shot.spent) marked.push_back(kind);
      }
    });
    // Exactly one shot is spent per test call. The first two cases mark a kind fired later: 20
    // ahead of 21 and 19, and 0 ahead of 1.
    EXPECT_EQ(marked, std::vector<int>{c.marked}) << "first fired kind " << c.kinds[0];
  }
}

TEST_F(BCtlTest, MarksOneOfTwoOverlappingBulletsOfAKind) {
  bctl.fire(0, 22, 100, 100, 0, 0);
  bctl.fire(0, 22, 104, 100, 0, 0);
  // Both bullets lie inside the 32 x 32 box, but only the first in array order is spent.
  bctl.test(boxAt(100, 100, 32, 32), 0);
  EXPECT_TRUE(shots<0>()[0].spent);
  EXPECT_FALSE(shots<0>()[1].spent);
}

TEST_F(BCtlTest, CountsByKindAndOwner) {
  bctl.fire(4, 0, 100, 100, 5, 0);
  bctl.fire(4, 0, 100, 120, 5, 0);
  bctl.fire(0, 0, 100, 100, 5, 0);
  bctl.fire(0, 22, 100, 100, 5, 0);
  bctl.fireSpecial(6, 0, 0);
  // countOwned splits kinds 4 and 0 by owner tag, count(6) finds the sweep, and totalProjectiles
  // sums all five.
  EXPECT_EQ(bctl.countOwned(4, 0), 2);
  EXPECT_EQ(bctl.countOwned(0, 0), 1);
  EXPECT_EQ(bctl.countOwned(0, 22), 1);
  EXPECT_EQ(bctl.count(6), 1);
  EXPECT_EQ(bctl.count(5), 0);
  EXPECT_EQ(bctl.totalProjectiles(), 5);
}

TEST_F(BCtlTest, IgnoresKindsFiredThroughTheWrongOperation) {
  bctl.fire(9, 22, 100, 100, 5, 0);
  bctl.fire(-1, 22, 100, 100, 5, 0);
  bctl.fireWithParams(22, 22, 100, 100, 5, 0, 0, 0, 0, 0);
  bctl.fireTimed(4, 0, 100, 100, 5, 0, 1);
  bctl.fireSpecial(0, 0, 0);
  // Kind 9 through fire, the out-of-range -1, kind 22 through fireWithParams, kind 4 through
  // fireTimed and kind 0 through fireSpecial: none of them creates a projectile.
  EXPECT_EQ(bctl.totalProjectiles(), 0);
}

}  // namespace
