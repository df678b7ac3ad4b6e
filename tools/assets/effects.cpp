// The two effects, synthesised: a dull bump for walking into a wall, a soft swish for a move.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tools/assets/assets.h"

namespace orvane::assets {
namespace {

// A fixed noise source, so the files come out the same on every build.
class Noise {
 public:
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_ = 0x2545F491u;
};

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Fades the first and last few samples so neither end clicks.
void SoftEdges(std::vector<float>& s, size_t ramp) {
  for (size_t i = 0; i < ramp && i < s.size(); ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(ramp);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

}  // namespace

// A low sine falling from 120 Hz to 50 Hz under a quick decay, with a muffled knock on top.
std::vector<float> MakeBump() {
  const float rate = static_cast<float>(EffectRate);
  std::vector<float> s(static_cast<size_t>(0.20f * rate));
  Noise noise;
  float phase = 0.0f, knock = 0.0f;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float freq = 50.0f + 70.0f * std::exp(-t / 0.03f);
    phase += TwoPi * freq / rate;
    knock += 0.08f * (noise.Next() - knock);  // one-pole low-pass: a dull knock, no hiss
    const float body = std::sin(phase) * std::exp(-t / 0.045f);
    const float hit = 3.0f * knock * std::exp(-t / 0.008f);
    s[i] = 0.6f * (body + hit);
  }
  SoftEdges(s, 40);
  return s;
}

// Band-passed noise whose centre glides upward, swelling and fading like a brush of air.
std::vector<float> MakeSwish() {
  const float rate = static_cast<float>(EffectRate);
  std::vector<float> s(static_cast<size_t>(0.16f * rate));
  Noise noise;
  float low = 0.0f, band = 0.0f;  // state-variable filter
  for (size_t i = 0; i < s.size(); ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(s.size());
    const float centre = 900.0f + 2600.0f * x;
    const float f = 2.0f * std::sin(std::numbers::pi_v<float> * centre / rate);
    const float high = noise.Next() - low - 0.9f * band;
    band += f * high;
    low += f * band;
    const float swell = std::sin(std::numbers::pi_v<float> * std::pow(x, 0.7f));
    s[i] = 0.35f * band * swell * swell;
  }
  SoftEdges(s, 40);
  return s;
}

}  // namespace orvane::assets
