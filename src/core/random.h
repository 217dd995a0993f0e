#pragma once
#include <cstdint>

// The game's own rand(): values 0..32767 from a linear congruential sequence.
class Random {
 public:
  static constexpr int kMax = 32767;
  void seed(std::uint32_t value) { state_ = value; }
  std::uint32_t state() const { return state_; }
  int next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

 private:
  std::uint32_t state_ = 1;
};
