/*
 * Drives the fourth boss through five bullet phases in a fixed loop: cross, aimed ring, scatter
 * and home, aimed weave, then re-aimers and bouncers, and back to the cross. update runs the
 * current phase once a frame while the boss was not dying at the frame's start, and the first
 * phase begins only once the boss has landed. Each phase counts its frames and volleys in shared
 * counters that enterPhase zeroes, and flicker speeds up the picture swap as hp falls.
 */
#include <cmath>

#include "enemy/bosses.h"
#include "world/game.h"

namespace {
constexpr int kPlainKind = 0;
constexpr int kMineKind = 17;
constexpr int kScatterKind = 18;
constexpr int kReaimKind = 19;
constexpr int kWeaveKind = 20;
constexpr int kBounceKind = 21;
constexpr int kMuzzle = 8;
constexpr double kPi = 3.14;

constexpr int kRotatingCross = 0;
constexpr int kAimedRing = 1;
constexpr int kScatterAndHome = 2;
constexpr int kAimedWeave = 3;
constexpr int kReaimersAndBouncers = 4;
}  // namespace

void Boss4::update(Game& game) {
  // No screen test and no first walk: the programme never pauses.
  followBoxes(game);
  dropBodyWhenDead();
  resolveAgainstMap(game);
  // Both are read before react, so a boss that starts dying in react still runs its phase this
  // frame, and landing is judged by the state before react.
  const bool wasDying = dying;
  const bool standing = moveMode == MODE_GROUND;
  react(game);
  if (!wasDying) {
    if (standing && phase == kWaitingToLand) phase = kRotatingCross;
    runPhase(game);
  }
  endMove(game, MapBottom::FallDeath);
  mirrorWhenMovingRight();
  flicker();
}

void Boss4::flicker() {
  // Weaker, it flickers faster: every hp / 10 + 1 frames.
  ++animFrames;
  if (animFrames > hp / 10) {
    animFrames = 0;
    animToggle = !animToggle;
    showPicture(animToggle ? 1 : 0);
  }
}

void Boss4::runPhase(Game& game) {
  switch (phase) {
    case kRotatingCross:
      rotatingCross(game);
      break;
    case kAimedRing:
      aimedRing(game);
      break;
    case kScatterAndHome:
      scatterAndHome(game);
      break;
    case kAimedWeave:
      aimedWeave(game);
      break;
    case kReaimersAndBouncers:
      reaimersAndBouncers(game);
      break;
    default:
      break;
  }
}

void Boss4::enterPhase(int next) {
  rounds = 0;
  frames = 0;
  angle = 0;
  volleys = 0;
  timer2 = 0;
  phase = next;
}

void Boss4::rotatingCross(Game& game) {
  // One volley every 12 frames; each volley turns the cross by 20 degrees, and the 21st moves on
  // to the next phase.
  if (frames < 11) {
    ++frames;
    return;
  }
  frames = 0;
  const int fromX = static_cast<int>(x + kMuzzle);
  const int fromY = static_cast<int>(y + kMuzzle);
  for (int arm = 0; arm < 4; ++arm) {
    game.bctl.fire(kPlainKind, kKind, fromX, fromY, 5, angle + 90 * arm);
  }
  ++rounds;
  angle += 20;
  if (rounds > 20) enterPhase(kAimedRing);
}

void Boss4::aimedRing(Game& game) {
  const int fromX = static_cast<int>(x + kMuzzle);
  const int fromY = static_cast<int>(y + kMuzzle);
  ++frames;
  if (frames > 50) {
    // Eight shots at 45 to 360 degrees every 51 frames, with a slow speed-1 cross every 101
    // frames; 11 rounds end the phase.
    for (int j = 1; j <= 8; ++j) game.bctl.fireDelayedAim(kKind, fromX, fromY, 5, 45 * j, 10);
    frames = 0;
    ++rounds;
  }
  ++timer2;
  if (timer2 > 100) {
    timer2 = 0;
    for (int arm = 0; arm < 4; ++arm) game.bctl.fire(kPlainKind, kKind, fromX, fromY, 1, 90 * arm);
  }
  if (rounds > 10) {
    enterPhase(kScatterAndHome);
    // Starting both counters at 100 brings the next phase's first volleys after 101 frames instead
    // of 201.
    timer2 = 100;
    frames = 100;
  }
}

void Boss4::scatterAndHome(Game& game) {
  const int fromX = static_cast<int>(x + kMuzzle);
  const int fromY = static_cast<int>(y + kMuzzle);
  ++frames;
  if (frames > 200) {
    for (int i = 0; i < 15; ++i) {
      const int flight = game.random.next() % 50 + 35;
      const int heading = game.random.next() % 360;
      game.bctl.fireTimed(kMineKind, kKind, fromX, fromY, 3, heading, flight, 170);
    }
    frames = 0;
    ++rounds;
  }
  ++timer2;
  if (timer2 > 200) {
    for (int j = 1; j <= 6; ++j) {
      game.bctl.fireTimed(kScatterKind, kKind, fromX, fromY, 2, 60 * j, 20, 70);
    }
    timer2 = 0;
    ++volleys;
  }
  // The phase ends on the scatter volleys, six of them; the mine rounds are counted but do not end
  // it.
  if (volleys > 5) enterPhase(kAimedWeave);
}

void Boss4::aimedWeave(Game& game) {
  ++frames;
  if (frames > 60) {
    const int aim = aimAtPlayer();
    const int fromX = static_cast<int>(x + kMuzzle);
    const int fromY = static_cast<int>(y + kMuzzle);
    for (int spread : {0, 30, -30}) {
      game.bctl.fireTimed(kWeaveKind, kKind, fromX, fromY, 2, aim + spread, 50, 6, 20);
    }
    frames = 0;
    ++rounds;
  }
  if (rounds > 10) {
    enterPhase(kReaimersAndBouncers);
    // Here the 200 start cuts the wait for the first re-aimers and bouncers to 201 frames.
    timer2 = 200;
    frames = 200;
  }
}

void Boss4::reaimersAndBouncers(Game& game) {
  const int fromX = static_cast<int>(x + kMuzzle);
  const int fromY = static_cast<int>(y + kMuzzle);
  ++frames;
  if (frames > 400) {
    // 300, 420 and 540 are 120 degrees apart: 300, 60 and 180 when taken modulo 360.
    for (int heading : {300, 420, 540}) {
      game.bctl.fireTimed(kReaimKind, kKind, fromX, fromY, 2, heading, 75, 5);
    }
    frames = 0;
    ++rounds;
  }
  ++timer2;
  if (timer2 > 400) {
    timer2 = 0;
    ++volleys;
    const int even[] = {135, 255, 375};
    const int odd[] = {105, 225, 345};
    // volleys is raised first, so the first bounce volley uses the odd headings.
    for (int heading : volleys % 2 == 0 ? even : odd) {
      game.bctl.fireTimed(kBounceKind, kKind, fromX, fromY, 4, heading, 3);
    }
  }
  if (rounds > 5) {
    enterPhase(kRotatingCross);
    // A long quiet spell before the cross turns again.
    frames = -400;
  }
}

int Boss4::aimAtPlayer() const {
  // Aims from the point (x + width, y + height) to the player's centre; zero offsets become 0.1,
  // so the division always has a divisor and the sign test still works.
  double dx = (playerView.x + playerView.width / 2) - (x + width);
  double dy = (playerView.y + playerView.height / 2) - (y + height);
  if (dx == 0) dx = 0.1;
  if (dy == 0) dy = 0.1;
  double heading = std::atan(dy / dx);
  // atan only spans -90 to 90 degrees, so a player to the left needs half a turn more; e.g. dx
  // -100 with dy 0 (made 0.1) gives about 3.139 radians, and 179 degrees.
  if (dx < 0) heading += kPi;
  return static_cast<int>(heading * 180 / kPi);
}
