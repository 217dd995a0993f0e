#include "world/frame.h"

#include "world/game.h"

void runFrame(Game& game, VirtualClock& clock) {
  game.platform.input.nextFrame();
  game.frameStep();
  clock.advanceFrame();
}
