/*
 * Supplies stateless curve types that the Ease template uses as its policy. All share one shape,
 * so curves without a parameter still declare a default and ignore the argument.
 */
#pragma once

#include <cmath>
#include <numbers>

// The easing curves: each maps progress t in 0..1 to eased progress (0 at 0, 1 at 1), with an
// optional parameter (a rate, a period), and names the curve its reverse uses.
namespace stage::ease {

// Declared up front because the curves name each other as Reverse before both are defined.
struct RateIn;
struct RateOut;
struct RateInOut;
struct BackIn;
struct BackOut;
struct ElasticIn;
struct ElasticOut;
struct SineIn;
struct SineOut;
struct SineInOut;
struct ExponentialIn;
struct ExponentialOut;
struct ExponentialInOut;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float BackOvershoot = 1.70158f;

struct RateIn {
  using Reverse = RateOut;
  static constexpr float DefaultParameter = 2.0f;
  // With rate 2, t = 0.5 gives 0.25: a slow start.
  static float apply(float t, float rate) { return std::pow(t, rate); }
};
struct RateOut {
  using Reverse = RateIn;
  static constexpr float DefaultParameter = 2.0f;
  // The inverse function of RateIn: with rate 2, 0.25 gives 0.5. The rate must not be zero.
  static float apply(float t, float rate) { return std::pow(t, 1.0f / rate); }
};
struct RateInOut {
  using Reverse = RateInOut;
  static constexpr float DefaultParameter = 2.0f;
  static float apply(float t, float rate) {
    t *= 2.0f;
    // Each half covers half the range. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 1.0f ? 0.5f * std::pow(t, rate) : 1.0f - 0.5f * std::pow(2.0f - t, rate);
  }
};
struct BackIn {
  using Reverse = BackOut;
  static constexpr float DefaultParameter = BackOvershoot;
  // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
  static float apply(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }
};
struct BackOut {
  using Reverse = BackIn;
  static constexpr float DefaultParameter = BackOvershoot;
  static float apply(float t, float overshoot) {
    t -= 1.0f;
    // BackIn turned half around, so it passes 1 before settling: t = 0.5 gives about 1.088.
    return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
  }
};
struct ElasticIn {
  using Reverse = ElasticOut;
  static constexpr float DefaultParameter = 0.3f;
  static float apply(float t, float period) {
    // Pins the ends; with the default period the formula would give about -0.0005 at 0. The period
    // is a divisor and must not be zero.
    if (t <= 0.0f || t >= 1.0f) return t;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - period / 4.0f) * 2.0f * Pi / period);
  }
};
struct ElasticOut {
  using Reverse = ElasticIn;
  static constexpr float DefaultParameter = 0.3f;
  static float apply(float t, float period) {
    // Pins the ends here too, as the formula gives about 1.0005 at 1 with the default period.
    if (t <= 0.0f || t >= 1.0f) return t;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * 2.0f * Pi / period) + 1.0f;
  }
};
struct SineIn {
  using Reverse = SineOut;
  static constexpr float DefaultParameter = 0.0f;
  // t = 0.5 gives about 0.293, where SineOut gives about 0.707.
  static float apply(float t, float) { return 1.0f - std::cos(t * Pi / 2.0f); }
};
struct SineOut {
  using Reverse = SineIn;
  static constexpr float DefaultParameter = 0.0f;
  static float apply(float t, float) { return std::sin(t * Pi / 2.0f); }
};
struct SineInOut {
  using Reverse = SineInOut;
  static constexpr float DefaultParameter = 0.0f;
  static float apply(float t, float) { return -0.5f * (std::cos(Pi * t) - 1.0f); }
};
struct ExponentialIn {
  using Reverse = ExponentialOut;
  static constexpr float DefaultParameter = 0.0f;
  // The power is about 0.001 at t = 0, not 0, hence the explicit start.
  static float apply(float t, float) { return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
};
struct ExponentialOut {
  using Reverse = ExponentialIn;
  static constexpr float DefaultParameter = 0.0f;
  // Only the end needs pinning: the formula is exactly 0 at the start but about 0.999 at t = 1.
  static float apply(float t, float) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
};
struct ExponentialInOut {
  using Reverse = ExponentialInOut;
  static constexpr float DefaultParameter = 0.0f;
  static float apply(float t, float) {
    if (t <= 0.0f || t >= 1.0f) return t;
    t *= 2.0f;
    // The halves meet at 0.5; t = 0.25 gives 0.5 * 2^-5, about 0.016.
    return t < 1.0f ? 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f)) : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
  }
};

}  // namespace stage::ease
