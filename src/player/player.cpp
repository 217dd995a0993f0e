#include "player/player.h"

#include "app/game.h"

bool Player::init() { return true; }
void Player::reset(int) {}
void Player::update() {}
void Player::control() { game_.gctl.readKeys(); }
void Player::draw() {}
void Player::release() {}
HitResult Player::testBoxes(const HitBox&) { return {}; }
