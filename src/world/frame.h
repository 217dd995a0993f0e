#pragma once

class Game;
class VirtualClock;

// One frame as every runner plays it: a new reading of the keys, the frame step, then the
// virtual clock's tick (a real clock moves by itself).
void runFrame(Game& game, VirtualClock& clock);
// The same for a runner that has read this frame's keys itself: the program reads them before
// it knows whether a game frame runs (a key may pause the game).
void stepFrame(Game& game, VirtualClock& clock);
