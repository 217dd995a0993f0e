#pragma once

class BCtl;

// One projectile of every kind but the cut-in, all on screen and flying for a while.
void fireEveryKind(BCtl& bctl);
