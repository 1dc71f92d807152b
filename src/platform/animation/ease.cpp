/*
 * Turns linear progress into eased progress from one base curve per family, which Out and InOut
 * mirror. Eased settles both ends first, so the base curves only see times between 0 and 1.
 */
#include "platform/animation/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Each family is given by its "In" form; the other two forms are reflections of it.
float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Circular(float t) { return 1 - std::sqrt(1 - t * t); }
// Lowest near t = 0.42, at about -0.1.
float Back(float t) {
  constexpr float kPull = 1.7f;  // swings about a tenth past the start
  return t * t * ((kPull + 1) * t - kPull);
}

using Family = float (*)(float);

// Quad at 0.5 gives 1 - 0.25 = 0.75.
float Out(Family in, float t) { return 1 - in(1 - t); }
// Both halves meet at 0.5. Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(Family in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float time) {
  // Written as a negation so that NaN also gives 0.
  if (!(time > 0)) return 0;
  // Returning here makes the end exact, whatever rounding the formulas bring.
  if (time >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear:        return time;
    case Ease::InSine:        return Sine(time);
    case Ease::OutSine:       return Out(Sine, time);
    case Ease::InOutSine:     return InOut(Sine, time);
    case Ease::InQuad:        return Quad(time);
    case Ease::InOutQuad:     return InOut(Quad, time);
    case Ease::InCubic:       return Cubic(time);
    case Ease::OutCubic:      return Out(Cubic, time);
    case Ease::InOutCubic:    return InOut(Cubic, time);
    case Ease::InCircular:    return Circular(time);
    case Ease::OutCircular:   return Out(Circular, time);
    case Ease::InOutCircular: return InOut(Circular, time);
    case Ease::InBack:        return Back(time);
    case Ease::OutBack:       return Out(Back, time);
    case Ease::InOutBack:     return InOut(Back, time);
    // These leave the switch for the OutQuad return at the bottom.
    case Ease::OutQuad:
    case Ease::Default:       break;
  }
  // clang-format on
  return Out(Quad, time);
}

}  // namespace engine
