#pragma once
#include <array>
#include <span>

#include "core/state_hash.h"
#include "media/dx2d.h"

// Where the eye-catch stands.
struct EyeCatchState {
  enum Phase { PHASE_CLOSING = 0, PHASE_SWITCH = 1, PHASE_OPENING = 2, PHASE_FINISHED = 3 };

  bool active = false;
  int speed = 0;
  int phase = PHASE_FINISHED;
  int progress = 0;
  bool horizontal = false;
};

inline void hashState(StateHash& h, const EyeCatchState& e) {
  h.add(e.active, e.speed, e.phase, e.progress, e.horizontal);
}

// The four panel picture files, in load order.
std::span<const char* const> eyeCatchPictureFiles();

// The eye-catch that covers every scene change: four quarter-screen panels close in from
// the sides, the scene switches while the screen is covered, then they open up and down.
class ECC : public EyeCatchState {
 public:
  static constexpr int kClosed = 240;

  explicit ECC(DX2D& dx2d) : dx2d_(dx2d) {}

  // Loads the four panels in order, stopping at the first that fails.
  bool initEyeChath();
  void start();
  // Answers true exactly once per transition: in the frame the screen is fully covered.
  bool update();
  void draw() const;
  void release();

  std::array<TextureSlot, 4> panels;

 private:
  DX2D& dx2d_;
};
