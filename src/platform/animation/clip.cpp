/*
 * Keeps a clip's curves unique when they are set by call, and works out its length afresh on each
 * request.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace engine {

ENGINE_DESCRIBE(ClipCurve) { ENGINE_FIELDS(path, component, property, keys, ease); }
ENGINE_DESCRIBE(ClipEvent) { ENGINE_FIELDS(time, method, argument, component); }
ENGINE_DESCRIBE(Clip) { ENGINE_FIELDS(loop, curves, events); }

void Clip::SetCurve(ClipCurve curve) {
  // Drops every earlier match, and the new curve goes last.
  std::erase_if(curves, [&curve](const ClipCurve& old) {
    return old.path == curve.path && old.component == curve.component &&
           old.property == curve.property;
  });
  curves.push_back(std::move(curve));
}

float Clip::duration() const {
  // Keys may stand in any order, so all are looked at; an empty clip lasts 0.
  float end = 0;
  for (const ClipCurve& curve : curves) {
    for (const Vec2& key : curve.keys) end = std::max(end, key.x);
  }
  for (const ClipEvent& event : events) end = std::max(end, event.time);
  return end;
}

}  // namespace engine
