// Clips animate described fields and material values of an object and of those below it:
//
//   {"type": "Clip", "loop": false,
//    "curves": [
//      {"path": "door/left", "component": "Transform", "property": "localPosition.x",
//       "keys": [[0, 0], [1.3, -360]], "ease": "InOutSine"},
//      {"path": "sparks", "component": "ParticleRenderer", "property": "material._MainAlpha",
//       "keys": [[0, 1], [1, 0]]}],
//    "events": [{"time": 1.3, "method": "eventEnter", "argument": "opened"}]}
#pragma once

#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/assets/asset.h"

namespace engine {

struct ClipCurve {
  ENGINE_RECORD(ClipCurve)

  // From the object that plays the clip, which the empty path names.
  std::string path;
  // The class name of a component there, or "SceneObject" for the object's own "active".
  std::string component;
  // A number or flag ("alpha"), one part of a vector or colour ("localScale.y", "color.a"), or a
  // value of a renderer's own material ("material._Glow"). A flag is set from 0.5 upwards.
  std::string property;
  Curve keys;
  Ease ease = Ease::Linear;
};

// Calls the described method of that name, with the text, on each component of the playing object
// that has one.
struct ClipEvent {
  ENGINE_RECORD(ClipEvent)

  float time = 0;
  std::string method;
  std::string argument;
  // A class name; when given, only components of that class are called.
  std::string component;
};

class Clip : public Asset {
  ENGINE_CLASS(Clip, Asset)

 public:
  // Adds the curve, in place of any for the same path, component and property.
  void SetCurve(ClipCurve curve);
  // The time of the last key or event.
  float duration() const;

  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;
};

}  // namespace engine
