#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"
#include "shot/shot_arrays.h"
#include "world/game.h"

// A game on recording seams whose shot controller has its pictures; nothing else started.
struct ShotTest : ::testing::Test {
  TestGame t;
  Game& game = *t.game;
  BCtl& bctl = game.bctl;

  void SetUp() override {
    ASSERT_TRUE(game.dx2d.init());
    ASSERT_TRUE(bctl.init());
  }

  template <int Kind>
  auto& shots() {
    return bctl.shots().of<Kind>();
  }

  void updates(int n) {
    for (int i = 0; i < n; ++i) bctl.update();
  }

  void placePlayer(double x, double y, int width = 32, int height = 32) {
    game.playerMotion.x = x;
    game.playerMotion.y = y;
    game.playerMotion.width = width;
    game.playerMotion.height = height;
  }

  // Draws one frame of projectiles and answers the draws made.
  std::vector<SpriteDraw> drawFrame() {
    game.dx2d.bigen();
    bctl.draw();
    return t.video.draws;
  }

  std::vector<std::string> drawnFiles() {
    std::vector<std::string> files;
    for (const SpriteDraw& draw : drawFrame()) files.push_back(t.video.fileOf(draw.texture));
    return files;
  }

  static HitBox boxAt(double x, double y, int width, int height) {
    HitBox box = HitBox::make(0, 0, height, width, HIT_BODY, 0);
    box.x = x;
    box.y = y;
    return box;
  }
};
