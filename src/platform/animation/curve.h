// A number that changes over time.
#pragma once

#include <vector>

#include "platform/animation/ease.h"
#include "platform/base/math.h"

namespace engine {

// Keys of (seconds, value), in any order.
using Curve = std::vector<Vec2>;

// `ease` shapes the way from each key to the next. The first and the last value hold outside the
// keys, and a curve without keys gives `fallback`.
float Sample(const Curve& curve, Ease ease, float seconds, float fallback = 0);

}  // namespace engine
