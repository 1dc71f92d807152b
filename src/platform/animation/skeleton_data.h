// The assets of the skeleton player: a cut-out figure whose bones each show a frame of one picture.
//
//   {"type": "SkeletonData",
//    "atlas": {"type": "SkeletonAtlas", "picture": "figures/guard_sheet", "columns": 4, "rows": 2},
//    "bones": [
//      {"name": "body", "frame": 0, "pivot": [0.5, 0]},
//      {"name": "arm", "parent": "body", "frame": 4, "position": [10, 60], "pivot": [0.5, 1]}],
//    "animations": [
//      {"name": "walk", "duration": 0.6, "bones": [{"bone": "body", "frames": [0, 1, 2, 3]}]},
//      {"name": "wave", "duration": 1,
//       "bones": [{"bone": "arm", "rotation": [[0, 0], [0.5, 120], [1, 0]], "ease": "InOutSine"}],
//       "events": [{"time": 0.5, "name": "hello"}]}]}
//
// One pixel of the picture is one unit of the skeleton's object; x points right and y up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/assets/asset.h"
#include "platform/base/math.h"
#include "platform/gfx/texture.h"

namespace engine {

// A picture cut into numbered frames.
class SkeletonAtlas : public Asset {
  ENGINE_CLASS(SkeletonAtlas, Asset)

 public:
  // In pixels from the top left corner. Throws when there is no such frame.
  Rect Region(int frame) const;

  std::shared_ptr<Texture2D> picture;
  // The frames are these rectangles, if there are any ...
  std::vector<Rect> regions;
  // ... or else the cells of a grid, numbered row by row from the top left.
  int columns = 1;
  int rows = 1;
};

// A bone at rest. Bones are drawn in their order, and a parent comes before its children.
struct Bone {
  ENGINE_RECORD(Bone)

  std::string name;
  std::string parent;
  // -1 shows nothing.
  int frame = -1;
  // The point of the frame that lies on the bone: (0, 0) bottom left, (1, 1) top right.
  Vec2 pivot{0.5F};
  Vec2 position{0};
  // Degrees, counter-clockwise.
  float rotation = 0;
  // A negative scale mirrors.
  Vec2 scale{1};
  Color color{1, 1, 1, 1};
};

// What an animation does to one bone. Each list of [seconds, value] keys replaces the rest value.
struct BoneMotion {
  ENGINE_RECORD(BoneMotion)

  std::string bone;
  // Shown one after another, sharing the animation's duration evenly.
  std::vector<int> frames;
  Curve x, y, rotation, scaleX, scaleY, alpha;
  Ease ease = Ease::Linear;
};

struct SkeletonEvent {
  ENGINE_RECORD(SkeletonEvent)

  float time = 0;
  std::string name;
};

struct SkeletonMotion {
  ENGINE_RECORD(SkeletonMotion)

  std::string name;
  float duration = 1;
  std::vector<BoneMotion> bones;
  std::vector<SkeletonEvent> events;
};

class SkeletonData : public Asset {
  ENGINE_CLASS(SkeletonData, Asset)

 public:
  // Null when there is none of that name.
  const SkeletonMotion* FindAnimation(std::string_view animation) const;
  // The index in `bones`. Throws when there is none of that name.
  std::size_t BoneIndex(std::string_view bone) const;
  // Throws when a bone or frame is named that is not there.
  void Check() const;

  std::shared_ptr<SkeletonAtlas> atlas;
  std::vector<Bone> bones;
  std::vector<SkeletonMotion> animations;

 private:
  void OnLoaded() override { Check(); }
};

}  // namespace engine
