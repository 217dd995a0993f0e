/*
 * The base that every enemy kind builds on: the constructor applies the kind's settings row, and
 * the other methods are frame steps that a kind's update composes in order, beginFrame first, then
 * react, then endMove. beginFrame moves the hit boxes onto the enemy, may reseed, drops a dead
 * body, stops off-screen enemies and grants the first walk. react counts death frames while dying
 * and otherwise handles hits and the vertical movement step; animate and drawEnemy, called from
 * ECtl's later passes, turn those death frames into the explosion and finally mark the enemy
 * spent.
 */
#include "enemy/enemy.h"

#include "enemy/enemy_settings.h"
#include "world/game.h"

namespace {
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kTile = 32;
constexpr double kMaxSpeed = 16;
constexpr int kLastDeathFrame = 16;
constexpr int kFirstLateDeathFrame = 6;
constexpr int kDeathPictureMargin = 24;

double clampSpeed(double v) {
  if (v > kMaxSpeed) return kMaxSpeed;
  if (v < -kMaxSpeed) return -kMaxSpeed;
  return v;
}
}  // namespace

Enemy::Enemy(Game& game, int kind, int tileX, int tileY) {
  const EnemySettings& row = enemySettings(kind);
  setTilePosition(tileX, tileY);
  pictures = game.ectl.pictureSlot(row.firstSlot);
  picture = pictures;
  width = row.width;
  height = row.height;
  drawOffsetX = row.drawOffsetX;
  drawOffsetY = row.drawOffsetY;
  pictureWidth = row.pictureWidth;
  pictureHeight = 32;
  speed = row.speed;
  jumpTimer.power = row.jumpPower;
  hp = row.hp;
  scoreValue = row.scoreValue;
  // The fall timer is started for every kind; the row's mode then replaces the returned one unless
  // the row says falling.
  moveMode = fallTimer.start(false);
  if (row.moveMode != MODE_FALLING) moveMode = row.moveMode;
  // Kinds with kNoBodyBox get no BODY box, so takeHits has nothing to test and they can never be
  // hit.
  if (row.bodyDamage != kNoBodyBox) {
    bodyBox = HitBox::make(0, 0, height, width, HIT_BODY, row.bodyDamage);
    hitBoxes.add(bodyBox);
  }
  // The player tests the enemies' boxes before their first frame: they must already stand on
  // the enemy, not at the map's corner.
  fillMotion();
  hitBoxes.follow(motion);
}

void Enemy::takeHits(Game& game) {
  // Strike and shots are tested separately on each BODY box, so one frame can subtract both
  // damages, and more for several boxes.
  for (const HitBox& box : hitBoxes.boxes()) {
    if (box.kind != HIT_BODY) continue;
    const HitResult strike = game.testPlayerBoxes(box);
    if (strike.kind != HIT_NONE) {
      flash.init(0);
      hp -= strike.damage;
    }
    const HitResult shot = game.bctl.test(box, 2);
    if (shot.kind != HIT_NONE) {
      flash.init(0);
      hp -= shot.damage;
    }
  }
  // The body box goes at once so nothing hits again; react skips takeHits while dying, so the
  // score and sound come only once.
  if (hp < 1) {
    hitBoxes.remove(bodyBox);
    game.score += scoreValue;
    game.sctl.play(EFFECT_DETH);
    dying = true;
  }
}

void Enemy::animate(const Game& game) {
  blink.tick();
  if (!dying) return;
  // With deathFrames counted up by react: frames 0 to 5 show the early slot, 6 onward the late
  // one, and at 16 the enemy is spent.
  picture = game.ectl.pictureSlot(deathFrames < kFirstLateDeathFrame ? ECtl::kDeathSlotEarly
                                                                     : ECtl::kDeathSlotLate);
  if (deathFrames >= kLastDeathFrame) spent = true;
}

void Enemy::drawEnemy(Game& game) const {
  if (dying) {
    game.dx2d.drawSprite(*picture,
                         {.x = static_cast<float>(screenX - drawOffsetX - kDeathPictureMargin),
                          .y = static_cast<float>(screenY - drawOffsetY - kDeathPictureMargin),
                          .colour = colourArgb()});
    return;
  }
  // A hidden blink phase draws nothing; a dying enemy ignores the blink.
  if (!blink.visible) return;
  SpriteDraw params{.x = static_cast<float>(screenX - drawOffsetX),
                    .y = static_cast<float>(screenY - drawOffsetY),
                    .colour = colourArgb()};
  if (mirrored) {
    params.scaleX = -1;
    // A negative scale flips around the draw origin, so x moves right to keep the picture in
    // place: screenX 100, offset 4, width 32 give x 96, then 132.
    params.x += pictureWidth + drawOffsetX;
  }
  game.dx2d.drawSprite(*picture, params);
}

bool Enemy::beginFrame(Game& game, int kind, Reseed reseed) {
  followBoxes(game);
  if (reseed == Reseed::Yes) reseedRandom(game);
  dropBodyWhenDead();
  // An off-screen enemy is frozen: the kind's update ends here and it neither moves nor claims its
  // first walk.
  if (!onScreen()) return false;
  firstWalk(game, kind);
  return true;
}

void Enemy::followBoxes(const Game& game) {
  updateScreenAxes(game, 1, 1);
  fillMotion();
  hitBoxes.follow(motion);
}

void Enemy::reseedRandom(Game& game) {
  // Seeded from calendar seconds, so every reseed within the same second restarts the same
  // sequence.
  game.random.seed(static_cast<std::uint32_t>(game.platform.clock.calendarSeconds()));
}

void Enemy::dropBodyWhenDead() {
  if (hp < 1) hitBoxes.remove(bodyBox);
}

bool Enemy::onScreen() const {
  // The left and top tests allow for the enemy's size, the right and bottom do not, so an enemy at
  // screenX 640 still counts as on screen.
  return screenX + width >= 0 && screenY + height >= 0 && screenX <= kScreenWidth &&
         screenY <= kScreenHeight;
}

void Enemy::firstWalk(Game& game, int kind) {
  // A falling enemy claims on the first frame it stands on the ground; only the first of its kind
  // to do so gets vx set to speed.
  if (moveMode != MODE_GROUND || !game.ectl.claimFirstWalk(kind)) return;
  vx = speed;
  lastWalkVx = static_cast<int>(vx);
}

void Enemy::turnAtEdges() {
  if (moveMode != MODE_GROUND) return;
  // Both tests run in order, so with no ground under either side the right test wins and vx is
  // -speed.
  if (collision.belowLeftCell == 0) vx = speed;
  if (collision.belowRightCell == 0) vx = -speed;
}

void Enemy::turnAtWalls() {
  if (moveMode != MODE_GROUND) return;
  // As with edges, walls on both sides leave vx at -speed.
  if (collision.leftWallCell == 1) vx = speed;
  if (collision.rightWallCell == 1) vx = -speed;
}

void Enemy::react(Game& game) {
  if (dying) {
    // A dying enemy stays at full colour and stands still, skipping hits and movement while its
    // death frames are counted.
    red = green = blue = 255;
    ++deathFrames;
    vx = 0;
    vy = 0;
    return;
  }
  // While the flash runs no hits are tested, so the dark frames after a hit cannot be hit again.
  if (flash.active) {
    flash.tick();
    red = green = blue = 0;
  } else {
    takeHits(game);
    red = green = blue = 255;
  }
  switch (moveMode) {
    case MODE_GROUND:
      checkGround();
      break;
    case MODE_RISING:
      jumpStep();
      break;
    case MODE_FALLING:
      fallStep();
      break;
    // Free movement gets no step here; the velocity a kind sets is kept.
    default:
      break;
  }
}

void Enemy::endMove(const Game& game, MapBottom bottom) {
  // Both components are clamped before moving: a vx of 20 becomes 16, and -20 becomes -16.
  clampVelocity();
  move();
  keepInMap(game, bottom);
}

void Enemy::clampVelocity() {
  vx = clampSpeed(vx);
  vy = clampSpeed(vy);
}

void Enemy::move() {
  x += vx;
  y += vy;
}

void Enemy::keepInMap(const Game& game, MapBottom bottom) {
  const int mapWidth = game.mapTilesWide * kTile;
  const int mapHeight = game.mapTilesHigh * kTile;
  if (x < 0) {
    x = 0;
  } else if (x + width > mapWidth) {
    x = mapWidth - width;
  }
  if (bottom == MapBottom::Clamp) {
    if (y + height > mapHeight) y = mapHeight - height;
  } else if (y > mapHeight) {
    // Lost below the map: it can no longer be reached, so it neither explodes nor scores.
    hp = 0;
  }
}

void Enemy::mirrorWhenMovingRight() {
  // A vx of 0 keeps the current facing.
  if (vx > 0) mirrored = true;
  if (vx < 0) mirrored = false;
}

void Enemy::mirrorWhenMovingLeft() {
  if (vx > 0) mirrored = false;
  if (vx < 0) mirrored = true;
}

void Enemy::stepWalkPictures(int& animFrames) {
  ++animFrames;
  // The count runs 1 to 18: picture 0 from the 9th frame, picture 1 at the 18th with the count
  // restarted, so each shows for nine frames.
  if (animFrames == 9) showPicture(0);
  if (animFrames == 18) {
    showPicture(1);
    animFrames = 0;
  }
}
