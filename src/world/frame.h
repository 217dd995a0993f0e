#pragma once

class Game;
class VirtualClock;

// One frame as every runner plays it: a new reading of the keys, the frame step, then the
// virtual clock's tick (a real clock moves by itself).
void runFrame(Game& game, VirtualClock& clock);
