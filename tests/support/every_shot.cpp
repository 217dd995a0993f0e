/*
 * Fires one projectile of every kind from 0 to 21 except the cut-in (kind 5), each through the
 * operation that accepts it and at its own spot. This gives tests a full set to draw, count or
 * clear.
 */
#include "every_shot.h"

#include "shot/bctl.h"

void fireEveryKind(BCtl& bctl) {
  bctl.fire(0, 22, 40, 40, 1, 0);
  // Kind 1 comes only from fireDelayedAim, and its delay of 100 keeps it unaimed through short
  // tests.
  bctl.fireDelayedAim(22, 60, 40, 1, 0, 100);
  bctl.fire(2, 9, 80, 40, 1, 0);
  bctl.fire(3, 11, 120, 40, 1, 0);
  bctl.fire(4, 0, 160, 40, 1, 0);
  bctl.fireSpecial(6, 0, 0);
  bctl.fire(7, 18, 200, 40, 1, 0);
  bctl.fire(8, 16, 280, 40, 1, 0);
  bctl.fireWithParams(9, 19, 40, 120, 1, 0, 0, 0, 0, 0);
  bctl.fireWithParams(10, 19, 80, 120, 1, 0, 0, 0, 0, 0);
  bctl.fireWithParams(11, 19, 120, 120, 0, 0, 1, 0, 0, 0);
  // Mode 2 with 500 keeps this oil shot standing well past the 20 updates of the in-flight picture
  // test.
  bctl.fireWithParams(12, 21, 200, 120, 0, 0, 2, 0, 500, 0);
  bctl.fireWithParams(13, 21, 240, 120, 1, 0, 1, 0, 0, 0);
  bctl.fireWithParams(14, 22, 280, 120, 1, 0, 0, 0, 0, 0);
  bctl.fireWithParams(15, 19, 360, 120, 0, 0, 1, 0, 0, 0);
  bctl.fireWithParams(16, 21, 440, 120, 0, 0, 0, 0, 0, 0);
  bctl.fireTimed(17, 22, 40, 300, 1, 0, 100, 100);
  bctl.fireTimed(18, 22, 80, 300, 1, 0, 100, 100);
  bctl.fireTimed(19, 22, 120, 300, 1, 0, 100, 100);
  bctl.fireTimed(20, 22, 160, 300, 1, 0, 100, 6, 20);
  bctl.fireTimed(21, 22, 200, 300, 1, 0, 3);
}
