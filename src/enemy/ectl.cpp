#include "enemy/ectl.h"

#include "app/game.h"

bool ECtl::init() { return true; }
void ECtl::placeEnemy(int, int, int) {}
void ECtl::update() {}
void ECtl::draw() {}
int ECtl::countEnemies(int) const { return 0; }
int ECtl::totalEnemies() const { return 0; }
void ECtl::clearEnemies() {}
void ECtl::release() {}
