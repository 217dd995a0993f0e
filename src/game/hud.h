#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "core/state_hash.h"
#include "media/dx2d.h"

// The numbers the head-up display shows, split into digits.
struct HudDigits {
  std::array<int, 3> timeDigits{};   // ones, tens, hundreds
  std::array<int, 5> scoreDigits{};  // ones up to ten-thousands
};

inline void hashState(StateHash& h, const HudDigits& d) {
  h.add(d.timeDigits, d.scoreDigits);
}

// Every picture file the head-up display loads, in load order.
std::span<const char* const> hudPictureFiles();

// The head-up display: time and score in the stages and arenas, the ending pages, the
// game-over picture and the result score.
class Hud : public HudDigits {
 public:
  static constexpr int kPictureCount = 24;
  static constexpr int kEndingPages = 10;

  explicit Hud(DX2D& dx2d) : dx2d_(dx2d) {}

  // Loads the pictures in their fixed order; false at the first that fails.
  bool loadPictures();
  void releasePictures();
  // Refreshes both numbers. A score beyond five digits is clamped in the score itself.
  void updateDigits(int timeLeft, int& score);

  void drawTime(bool lowTime) const;
  void drawScore() const;
  void drawEndingPage(int page) const;
  void drawGameOver() const;
  // The yellow score over the ending or game-over picture, its label at `labelY`.
  void drawResult(int labelY) const;

  std::array<TextureSlot, kPictureCount> pictures;

 private:
  void drawNumber(const int* digits, int count, int leftX, std::uint32_t colour) const;
  void drawPicture(int index, int x, int y, std::uint32_t colour) const;

  DX2D& dx2d_;
};
