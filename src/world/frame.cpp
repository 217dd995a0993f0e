/*
 * Each frame reads the keys, runs the game step, then ticks the virtual clock.
 */
#include "world/frame.h"

#include "world/game.h"

void runFrame(Game& game, VirtualClock& clock) {
  game.platform.input.nextFrame();
  stepFrame(game, clock);
}

void stepFrame(Game& game, VirtualClock& clock) {
  game.frameStep();
  clock.advanceFrame();
}
