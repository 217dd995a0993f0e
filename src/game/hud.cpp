/*
 * Draws the head-up display from one fixed table of pictures. loadPictures fills the texture slots
 * in table order, and updateDigits splits the time and the clamped score into digit arrays. The
 * draw methods lay those digits out as a row of digit pictures. The Picture values index the same
 * table, so reordering the file list changes what each draw shows.
 */
#include "game/hud.h"

namespace {

// Order matters: index 0 is the time label, 1 to 10 the digits 0 to 9, 11 to 20 the ten ending
// pages, then game over, the score label and the result label, matching the Picture values below.
const char* const kPictureFiles[Hud::kPictureCount] = {
    "time.png",   "count0.png", "count1.png", "count2.png",   "count3.png", "count4.png",
    "count5.png", "count6.png", "count7.png", "count8.png",   "count9.png", "end1.png",
    "end2.png",   "end3.png",   "end4.png",   "end5.png",     "end6.png",   "end7.png",
    "end8.png",   "end9.png",   "end10.png",  "gameover.png", "score.png",  "score2.png",
};

enum Picture {
  PIC_TIME = 0,
  PIC_DIGIT0 = 1,
  PIC_ENDING1 = 11,
  PIC_GAME_OVER = 21,
  PIC_SCORE = 22,
  PIC_RESULT = 23,
};

// Colours are packed as alpha, red, green and blue bytes, fully opaque here.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kYellow = 0xFFFFFF00;

constexpr int kDigitWidth = 32;
constexpr int kDigitRowY = 32;
constexpr int kScoreLimit = 99999;

// Fills digits lowest first and drops any that do not fit, e.g. value 1234 with count 3 gives 4,
// 3, 2.
void splitDigits(int value, int* digits, int count) {
  for (int i = 0; i < count; ++i) {
    digits[i] = value % 10;
    value /= 10;
  }
}

}  // namespace

std::span<const char* const> hudPictureFiles() {
  return kPictureFiles;
}

bool Hud::loadPictures() {
  for (int i = 0; i < kPictureCount; ++i) {
    if (!dx2d_.loadTexture(kPictureFiles[i], pictures[i])) return false;
  }
  return true;
}

void Hud::releasePictures() {
  for (TextureSlot& picture : pictures) dx2d_.releaseTexture(picture);
}

void Hud::updateDigits(int timeLeft, int& score) {
  splitDigits(timeLeft, timeDigits.data(), static_cast<int>(timeDigits.size()));
  // The clamp writes back into the caller's score so that it fits the five score digits: 123456
  // becomes 99999, shown as 9, 9, 9, 9, 9.
  if (score > kScoreLimit) score = kScoreLimit;
  splitDigits(score, scoreDigits.data(), static_cast<int>(scoreDigits.size()));
}

void Hud::drawTime(bool lowTime) const {
  // Three digits from x 272 to 368, left of the label at 288 being overlapped only by position
  // choice; they turn red when lowTime is set.
  drawPicture(PIC_TIME, 288, 0, kWhite);
  drawNumber(timeDigits.data(), static_cast<int>(timeDigits.size()), 272, lowTime ? kRed : kWhite);
}

void Hud::drawScore() const {
  drawPicture(PIC_SCORE, 576, 0, kWhite);
  drawNumber(scoreDigits.data(), static_cast<int>(scoreDigits.size()), 480, kWhite);
}

// Page 0 shows end1.png; a page of 10 or more would reach the game-over, score and result
// pictures.
void Hud::drawEndingPage(int page) const {
  dx2d_.drawSprite(pictures[PIC_ENDING1 + page],
                   {.scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY});
}

void Hud::drawGameOver() const {
  dx2d_.drawSprite(pictures[PIC_GAME_OVER],
                   {.scaleX = kFullScreenScaleX, .scaleY = kFullScreenScaleY});
}

void Hud::drawResult(int labelY) const {
  drawPicture(PIC_RESULT, 192, labelY, kRed);
  // The same score label and digits as drawScore, but yellow and further left, over a full-screen
  // picture.
  drawPicture(PIC_SCORE, 288, 0, kYellow);
  drawNumber(scoreDigits.data(), static_cast<int>(scoreDigits.size()), 240, kYellow);
}

// Draws the highest digit first, at leftX, and the others 32 pixels apart to its right.
void Hud::drawNumber(const int* digits, int count, int leftX, std::uint32_t colour) const {
  for (int i = 0; i < count; ++i) {
    // Read from the end because splitDigits stores the ones digit first.
    const int digit = digits[count - 1 - i];
    drawPicture(PIC_DIGIT0 + digit, leftX + i * kDigitWidth, kDigitRowY, colour);
  }
}

void Hud::drawPicture(int index, int x, int y, std::uint32_t colour) const {
  dx2d_.drawSprite(pictures[index],
                   {.x = static_cast<float>(x), .y = static_cast<float>(y), .colour = colour});
}
