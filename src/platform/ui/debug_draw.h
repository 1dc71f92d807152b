// A developer's read-outs, buttons and lines. Each call counts for the current frame only, so make
// it from OnUpdate. Frames without any cost nothing.
#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace engine {

// A column in the top left corner of the screen, over everything else, in the order of the calls.
class ImmediateGui {
 public:
  static void ShowLabel(std::string_view text);
  // Returns whether the button that had this place in the previous frame was clicked since.
  static bool ShowButton(std::string_view text);
};

// Thin lines in world space, over the scene, for every camera that sees layer 0. They show only
// where the platform kind is an editor.
class Gizmos {
 public:
  static bool shown();
  static void Line(Vec3 from, Vec3 to, Color color);
  // A small sun, the sign of a light.
  static void LightIcon(Vec3 position, Color color);
};

}  // namespace engine
