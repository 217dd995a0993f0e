/*
 * Runs the boss gate and the start sign each frame; the sign also loops its pictures and starts
 * walking again whenever it stops.
 */
#include "enemy/ordinary_kinds.h"
#include "world/game.h"

void BossGate::update(Game& game) {
  if (!beginFrame(game, kKind)) return;
  resolveAgainstMap(game);
  turnAtEdges();
  react(game);
  endMove(game, MapBottom::Clamp);
  mirrored = false;
}

void StartSign::update(Game& game) {
  if (!beginFrame(game, kKind)) return;
  resolveAgainstMap(game);
  turnAtWalls();
  react(game);
  endMove(game, MapBottom::Clamp);
  mirrored = false;
  // Shows pictures 0, 1, 0 and 2 for nine frames each, in a loop of 36.
  ++animFrames;
  if (animFrames == 9) showPicture(0);
  if (animFrames == 18) showPicture(1);
  if (animFrames == 27) showPicture(0);
  if (animFrames == 36) {
    showPicture(2);
    animFrames = 0;
  }
  if (vx == 0) vx = 2;
}
