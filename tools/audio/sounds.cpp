#include <cmath>
#include <cstdio>
#include <functional>

#include "audio/synth.h"
#include "audio/wav_file.h"
#include "datagen/datagen.h"

namespace {

constexpr float kTwoPi = 6.2831853f;

// The RMS of each effect's loudest moment, so the four sound equally loud, a little above
// the music; and the ceiling no sample passes.
constexpr double kLoudRms = 0.2;
constexpr double kPeakLimit = 0.7;

std::vector<float> blank(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kEffectRate), 0.0f);
}

float timeOf(std::size_t i) {
  return static_cast<float>(i) / kEffectRate;
}

// Sparse clicks that die away: the debris of an explosion.
float crackle(Noise& noise, float t, float rate, float decay) {
  const float chance = rate / kEffectRate * synthExp(-t * decay);
  return (noise.next() * 0.5f + 0.5f) < chance ? noise.next() : 0.0f;
}

// The gun: a bright square-ish tone falling fast in pitch, over a click of noise.
std::vector<float> shoot() {
  std::vector<float> out = blank(0.16);
  Noise noise(0x5107u);
  LowPass smooth;
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeOf(i);
    phase += kTwoPi * (300.0f + 1500.0f * synthExp(-t * 16.0f)) / kEffectRate;
    const float tone = synthTanh(3.0f * synthSin(phase)) * synthExp(-t * 20.0f);
    const float n = noise.next();
    const float click = (n - smooth.step(n, 2000.0f)) * synthExp(-t * 90.0f);
    out[i] = 0.7f * tone + 0.5f * click;
  }
  return out;
}

// The melee swing: air through a band that sweeps up and back as the blade passes.
std::vector<float> swing() {
  std::vector<float> out = blank(0.26);
  Noise noise(0x5317u);
  BandPass band;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeOf(i);
    const float pass = synthSin(3.14159265f * std::min(t / 0.2f, 1.0f));
    const float centre = 450.0f + 2600.0f * pass;
    const float level = t < 0.05f ? t / 0.05f : synthExp(-(t - 0.05f) * 9.0f);
    out[i] = band.step(noise.next(), centre, 0.5f) * level;
  }
  return out;
}

// An enemy destroyed: a short burst, a dull thump and a few sparks.
std::vector<float> deth() {
  std::vector<float> out = blank(0.45);
  Noise noise(0xDE7Au);
  LowPass burst;
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeOf(i);
    const float cutoff = 300.0f + 6000.0f * synthExp(-t * 12.0f);
    const float body = burst.step(noise.next(), cutoff) * 2.5f * synthExp(-t * 8.0f);
    phase += kTwoPi * (45.0f + 120.0f * synthExp(-t * 20.0f)) / kEffectRate;
    const float thump = synthSin(phase) * synthExp(-t * 12.0f);
    out[i] = body + 0.8f * thump + 0.6f * crackle(noise, t, 900.0f, 9.0f);
  }
  return out;
}

// The player's machine destroyed: a deep boom, a second blast on its heels, a long rumble.
std::vector<float> damage() {
  std::vector<float> out = blank(1.1);
  Noise noise(0xDA4Au);
  LowPass blast;
  LowPass second;
  LowPass rumble;
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeOf(i);
    phase += kTwoPi * (28.0f + 70.0f * synthExp(-t * 5.0f)) / kEffectRate;
    const float boom = synthSin(phase) * synthExp(-t * 3.5f);
    const float first = blast.step(noise.next(), 150.0f + 3500.0f * synthExp(-t * 4.0f)) * 2.5f *
                        synthExp(-t * 4.5f);
    const float late = t < 0.12f ? 0.0f : t - 0.12f;
    const float again = t < 0.12f
                            ? 0.0f
                            : second.step(noise.next(), 200.0f + 2500.0f * synthExp(-late * 6.0f)) *
                                  2.0f * synthExp(-late * 7.0f);
    const float low = rumble.step(noise.next(), 90.0f) * 6.0f * synthExp(-t * 2.2f);
    const float fade = t > 0.9f ? (1.1f - t) / 0.2f : 1.0f;
    out[i] = (0.9f * boom + first + again + low + 0.5f * crackle(noise, t, 400.0f, 3.0f)) * fade;
  }
  return out;
}

struct Effect {
  const char* file;
  std::function<std::vector<float>()> make;
};

}  // namespace

bool writeSounds(const std::filesystem::path& dataDir) {
  const Effect effects[] = {
      {"damage.wav", damage}, {"deth.wav", deth}, {"shoot.wav", shoot}, {"swing.wav", swing}};
  for (const Effect& effect : effects) {
    const std::vector<std::int16_t> pcm = finishEffect(effect.make(), kLoudRms, kPeakLimit);
    if (!writePcmWav(dataDir / effect.file, pcm, 1, kEffectRate)) {
      std::fprintf(stderr, "zelvo_datagen: cannot write %s\n", effect.file);
      return false;
    }
  }
  return true;
}
