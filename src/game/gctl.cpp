#include "game/gctl.h"

#include "app/game.h"

GCtl::GCtl(Game& game)
    : input(game.platform.input, game.platform.dialogs),
      game_(game) {}

bool GCtl::init() { return game_.dx2d.loadTexture("title.png", background_); }

void GCtl::update() {
  game_.player.update();
  game_.ectl.update();
  game_.player.control();
  game_.bctl.update();
}

bool GCtl::draw() {
  if (!game_.dx2d.bigen()) {
    game_.showMessage("DX2D.bigen");
    return false;
  }
  game_.dx2d.drawSprite(background_, {.scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY});
  game_.player.draw();
  game_.ectl.draw();
  game_.bctl.draw();
  game_.dx2d.present();
  return true;
}

void GCtl::requestScene(int n) { nextScene = n; }
CollisionAnswer GCtl::collide(const MotionRecord&) { return {}; }
void GCtl::setMapScroll(int, int) {}
void GCtl::releaseSceneMap() {}
void GCtl::releasePictures() { game_.dx2d.releaseTexture(background_); }
