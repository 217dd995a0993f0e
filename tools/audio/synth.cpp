/*
 * Gives bit-identical exp, sin and tanh through double-precision series, and builds noise, two
 * filters and a finishing step on them. synthExp splits off a power of two and sums a Taylor
 * series on the small remainder. synthSin folds its angle into -pi/2..pi/2 before its series.
 * synthTanh is derived from synthExp. LowPass and BandPass keep state between calls, so each
 * instance must take one signal, one sample per call, in order. finishEffect turns a whole float
 * signal into 16-bit PCM.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

// Taylor series in Horner form; the callers keep |x| small enough for double precision.
double expSeries(double x) {
  double sum = 1;
  // Horner form of 1 + x(1 + x/2(1 + x/3(...))) with 20 terms; after reduction |x| is at most
  // ln2/2, about 0.35, so the later terms are far below double precision.
  for (int n = 20; n >= 1; --n) sum = 1 + x * sum / n;
  return sum;
}

double sinSeries(double x) {
  const double x2 = x * x;
  double sum = 1;
  // Odd terms up to x^25/25!, nested as 1 - x²/(n(n-1))·sum and multiplied by x at the end; the
  // folded argument stays within ±pi/2.
  for (int n = 25; n >= 3; n -= 2) sum = 1 - x2 * sum / (n * (n - 1));
  return x * sum;
}

}  // namespace

float synthExp(float x) {
  constexpr double kLn2 = 0.69314718055994530942;
  // exp(-100) is far below the smallest float, so 0 is returned; the cap at 80 keeps the result
  // (about 5.5e34) under float's maximum.
  if (x < -100) return 0;
  if (x > 80) x = 80;
  // The nearest multiple of ln2 leaves a remainder within ±ln2/2. For x = 1: whole = floor(1.4427
  // + 0.5) = 1, the remainder 0.3069 gives 1.3591, and ldexp doubles it to 2.718.
  const double whole = std::floor(x / kLn2 + 0.5);
  return static_cast<float>(std::ldexp(expSeries(x - whole * kLn2), static_cast<int>(whole)));
}

float synthSin(float x) {
  constexpr double kPiDouble = 3.14159265358979323846;
  double r = x - std::floor(x / (2 * kPiDouble) + 0.5) * (2 * kPiDouble);  // -pi..pi
  // sin(pi - r) = sin r, so either half beyond ±pi/2 folds back into the range the series needs.
  if (r > kPiDouble / 2) r = kPiDouble - r;
  if (r < -kPiDouble / 2) r = -kPiDouble - r;
  return static_cast<float>(sinSeries(r));
}

float synthTanh(float x) {
  // Past ±20, tanh rounds to ±1 in float, so the exponential is skipped.
  if (x > 20) return 1;
  if (x < -20) return -1;
  const double e = synthExp(2 * x);
  return static_cast<float>((e - 1) / (e + 1));
}

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // state_ divided by 2^31 lies in 0..2, so subtracting 1 gives -1..1.
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float LowPass::step(float input, float cutoffHz) {
  // The smoothing factor is 1 - e^(-2π·fc/fs). At 2000 Hz: 2π·2000/44100 ≈ 0.285, so a ≈ 0.25 and
  // each output moves a quarter of the way to the input.
  const float a = 1.0f - synthExp(-2.0f * kPi * cutoffHz / kEffectRate);
  value_ += a * (input - value_);
  return value_;
}

float BandPass::step(float input, float centreHz, float damping) {
  // f = 2·sin(π·fc/fs). The centre is capped at fs/6, 7350 Hz, where f reaches exactly 1.
  const float f = 2.0f * synthSin(kPi * std::min(centreHz, kEffectRate / 6.0f) / kEffectRate);
  low_ += f * band_;
  const float high = input - low_ - damping * band_;
  band_ += f * high;
  return band_;
}

std::vector<std::int16_t> finishEffect(std::vector<float> samples, double loudRms,
                                       double peakLimit) {
  // Windows of 4410 samples (0.1 s) start every 1102 samples and overlap. Each sum is divided by
  // the full window size, so a short window at the end reads quieter than its true RMS.
  const std::size_t window = kEffectRate / 10;
  double loudest = 0;
  for (std::size_t start = 0; start < samples.size(); start += window / 4) {
    const std::size_t end = std::min(samples.size(), start + window);
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) sum += samples[i] * samples[i];
    loudest = std::max(loudest, std::sqrt(sum / window));
  }
  double peak = 0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  // A silent signal gives all-zero PCM, which avoids dividing by zero below.
  if (loudest <= 0 || peak <= 0) return std::vector<std::int16_t>(samples.size(), 0);
  // Both limits hold because the smaller gain wins. With loudest 0.1 and peak 0.9 against 0.2 and
  // 0.7: min(2.0, 0.78) = 0.78.
  const double gain = std::min(loudRms / loudest, peakLimit / peak);

  // 88 and 441 samples. The first sample is scaled to 0, and so is the last, where left is 0.
  const std::size_t fadeIn = kEffectRate / 500;
  const std::size_t fadeOut = kEffectRate / 100;
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double value = samples[i] * gain;
    if (i < fadeIn) value *= static_cast<double>(i) / fadeIn;
    const std::size_t left = samples.size() - 1 - i;
    if (left < fadeOut) value *= static_cast<double>(left) / fadeOut;
    // Clamping before the multiply by 32767 keeps lround inside int16.
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
  }
  return pcm;
}
