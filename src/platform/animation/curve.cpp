/*
 * Finds the nearest key on either side of a time by one pass over unsorted keys, and blends
 * between them.
 */
#include "platform/animation/curve.h"

namespace engine {

float Sample(const Curve& curve, Ease ease, float seconds, float fallback) {
  const Vec2* before = nullptr;
  const Vec2* after = nullptr;
  for (const Vec2& key : curve) {
    // Of several keys at one time the last listed holds from then on, which allows a jump.
    if (key.x <= seconds && (!before || key.x >= before->x)) before = &key;
    if (key.x > seconds && (!after || key.x < after->x)) after = &key;
  }
  if (!before) return after ? after->y : fallback;
  if (!after) return before->y;
  return Lerp(before->y, after->y, Eased(ease, (seconds - before->x) / (after->x - before->x)));
}

}  // namespace engine
