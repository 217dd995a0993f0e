#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float LowPass::step(float input, float cutoffHz) {
  const float a = 1.0f - std::exp(-2.0f * kPi * cutoffHz / kEffectRate);
  value_ += a * (input - value_);
  return value_;
}

float BandPass::step(float input, float centreHz, float damping) {
  const float f = 2.0f * std::sin(kPi * std::min(centreHz, kEffectRate / 6.0f) / kEffectRate);
  low_ += f * band_;
  const float high = input - low_ - damping * band_;
  band_ += f * high;
  return band_;
}

std::vector<std::int16_t> finishEffect(std::vector<float> samples, double loudRms,
                                       double peakLimit) {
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
  if (loudest <= 0 || peak <= 0) return std::vector<std::int16_t>(samples.size(), 0);
  const double gain = std::min(loudRms / loudest, peakLimit / peak);

  const std::size_t fadeIn = kEffectRate / 500;
  const std::size_t fadeOut = kEffectRate / 100;
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double value = samples[i] * gain;
    if (i < fadeIn) value *= static_cast<double>(i) / fadeIn;
    const std::size_t left = samples.size() - 1 - i;
    if (left < fadeOut) value *= static_cast<double>(left) / fadeOut;
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
  }
  return pcm;
}
