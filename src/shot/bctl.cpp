#include "shot/bctl.h"

#include "app/game.h"

bool BCtl::init() { return true; }
void BCtl::update() {}
void BCtl::draw() {}
void BCtl::clear() {}
void BCtl::release() {}
int BCtl::count(int) const { return 0; }
int BCtl::totalProjectiles() const { return 0; }
