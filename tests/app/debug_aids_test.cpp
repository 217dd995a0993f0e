/*
 * Drives a TestGame frame by frame to check two debug aids: hit-box pictures are drawn only after
 * showHitBoxes is set, and removing every enemy of the key kind puts the game into the eye-catch
 * with scene 1 next.
 */
#include <gtest/gtest.h>

#include "fakes.h"

namespace {

TEST(DebugAids, HitBoxesAreDrawnOnlyWhileShown) {
  TestGame t;
  ASSERT_TRUE(t.start());
  t.frames(5);
  EXPECT_TRUE(t.video.drawsOf("Hit.png").empty());
  t.game->showHitBoxes = true;
  t.frames(1);
  // The player's body and the start sign's body at least.
  EXPECT_GE(t.video.drawsOf("Hit.png").size(), 2u);
}

TEST(DebugAids, RemovingTheKeyEnemyEndsTheScene) {
  TestGame t;
  ASSERT_TRUE(t.start());
  t.frames(2);
  // The count below is checked against kind 13 directly, so this guard keeps that check tied to
  // the key kind.
  ASSERT_EQ(t.game->gctl.keyEnemyKind(), 13);
  t.game->ectl.removeKind(t.game->gctl.keyEnemyKind());
  EXPECT_EQ(t.game->ectl.countEnemies(13), 0);
  t.frames(1);
  EXPECT_TRUE(t.game->gctl.eyeCatchActive());
  EXPECT_EQ(t.game->gctl.nextScene, 1);
}

}  // namespace
