/*
 * Plays the cover shown at each scene change. start sets it closing, and each update moves it one
 * step through closing, a single switch frame, opening and finishing. draw places the four panels
 * from progress and direction; panels 0 and 2 sit on the left, and 0 and 1 on top.
 */
#include "game/eye_catch.h"

namespace {

const char* const kPanelFiles[] = {"change1.png", "change2.png", "change3.png", "change4.png"};

// Closing maps the progress 0..240 onto 320 pixels of travel with this factor, not 4/3.
constexpr double kSlideFactor = 1.333333;

}  // namespace

std::span<const char* const> eyeCatchPictureFiles() {
  return kPanelFiles;
}

bool ECC::initEyeChath() {
  active = false;
  for (int i = 0; i < 4; ++i) {
    // Loading stops at the first failure, and panels loaded before it stay loaded.
    if (!dx2d_.loadTexture(kPanelFiles[i], panels[i])) return false;
  }
  return true;
}

void ECC::start() {
  horizontal = true;
  progress = 0;
  phase = PHASE_CLOSING;
  active = true;
  speed = 10;
}

bool ECC::update() {
  if (!active) return false;
  switch (phase) {
    case PHASE_CLOSING:
      // At speed 10 it closes in 24 frames and opens in 24 more.
      progress += speed;
      if (progress >= kClosed) {
        progress = kClosed;
        phase = PHASE_SWITCH;
      }
      return false;
    case PHASE_SWITCH:
      horizontal = !horizontal;
      phase = PHASE_OPENING;
      return true;
    case PHASE_OPENING:
      progress -= speed;
      if (progress <= 0) {
        progress = 0;
        phase = PHASE_FINISHED;
      }
      return false;
    // The finished phase ends the cover on the update that follows it.
    default:
      active = false;
      return false;
  }
}

void ECC::draw() const {
  if (!active) return;
  for (int i = 0; i < 4; ++i) {
    const bool left = i % 2 == 0;
    const bool upper = i < 2;
    double x;
    double y;
    if (horizontal) {
      // Sliding across, progress 0 puts the left panels at -320 and the right ones at 640, just
      // off screen. At progress 240 the left panels reach about 0 and the right ones 320.
      const double slide = progress * kSlideFactor;
      x = left ? slide - 320 : 640 - slide;
      y = upper ? 0 : 240;
    } else {
      x = left ? 0 : 320;
      y = upper ? progress - 240 : 480 - progress;
    }
    dx2d_.drawSprite(panels[i], {.scaleX = kFullScreenScaleX,
                                 .scaleY = kFullScreenScaleY,
                                 .x = static_cast<float>(x),
                                 .y = static_cast<float>(y)});
  }
}

void ECC::release() {
  for (TextureSlot& panel : panels) dx2d_.releaseTexture(panel);
}
