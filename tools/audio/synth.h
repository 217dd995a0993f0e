#pragma once
#include <cstdint>
#include <vector>

constexpr int kEffectRate = 44100;

// exp, sin and tanh from arithmetic alone. The C libraries' own differ in the last bit between
// systems (glibc and Windows' runtime), which once moved one sample of an effect by one step;
// these give the same samples on every build.
float synthExp(float x);
float synthSin(float x);
float synthTanh(float x);

// White noise from a fixed seed, so every build writes the same files.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float next();  // -1..1

 private:
  std::uint32_t state_;
};

// One-pole low-pass filter; its cutoff may change every sample.
class LowPass {
 public:
  float step(float input, float cutoffHz);

 private:
  float value_ = 0;
};

// State-variable band-pass filter; `damping` 2 is wide, 0.2 narrow and ringing.
class BandPass {
 public:
  float step(float input, float centreHz, float damping);

 private:
  float low_ = 0;
  float band_ = 0;
};

// The samples scaled so that their loudest tenth of a second has the given RMS (of full
// scale) but no sample passes `peakLimit`, with a 2 ms fade in and a 10 ms fade out so that
// a restart never clicks; then as 16-bit PCM.
std::vector<std::int16_t> finishEffect(std::vector<float> samples, double loudRms,
                                       double peakLimit);
