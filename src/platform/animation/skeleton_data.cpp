/*
 * Answers lookups into a skeleton's data and checks its references when it is loaded. Check
 * resolves the names of parents and moved bones with BoneIndex and frames with the atlas's Region,
 * so a bad reference throws then and not during drawing. Names are found by a scan from the front,
 * so a later duplicate is never returned.
 */
#include "platform/animation/skeleton_data.h"

#include "platform/base/describe.h"

namespace engine {

ENGINE_DESCRIBE(SkeletonAtlas) { ENGINE_FIELDS(picture, regions, columns, rows); }
ENGINE_DESCRIBE(Bone) {
  ENGINE_FIELDS(name, parent, frame, pivot, position, rotation, scale, color);
}
ENGINE_DESCRIBE(BoneMotion) {
  ENGINE_FIELDS(bone, frames, x, y, rotation, scaleX, scaleY, alpha, ease);
}
ENGINE_DESCRIBE(SkeletonEvent) { ENGINE_FIELDS(time, name); }
ENGINE_DESCRIBE(SkeletonMotion) { ENGINE_FIELDS(name, duration, bones, events); }
ENGINE_DESCRIBE(SkeletonData) { ENGINE_FIELDS(atlas, bones, animations); }

Rect SkeletonAtlas::Region(int frame) const {
  if (!picture) throw Error("the atlas has no picture");
  // `columns > 0` comes first because it guards the division. A negative frame can pass the grid
  // test, as -1 / 4 is 0, so the next line refuses it separately.
  const bool exists = regions.empty() ? columns > 0 && frame / columns < rows
                                      : static_cast<size_t>(frame) < regions.size();
  if (frame < 0 || !exists) throw Error("the atlas has no frame {}", frame);
  if (!regions.empty()) return regions[frame];
  const Vec2 cell = picture->size() / Vec2(columns, rows);
  // With 4 columns and 2 rows on a 400 by 200 picture, frame 5 is column 1 of row 1, from (100,
  // 100) to (200, 200).
  const Vec2 corner = cell * Vec2(frame % columns, frame / columns);
  return Rect::Between(corner, corner + cell);
}

const SkeletonMotion* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const SkeletonMotion& motion : animations) {
    if (motion.name == animation) return &motion;
  }
  return nullptr;
}

std::size_t SkeletonData::BoneIndex(std::string_view bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == bone) return i;
  }
  throw Error("there is no bone \"{}\"", bone);
}

void SkeletonData::Check() const {
  const auto checkFrame = [this](int frame) {
    if (frame < 0) return;
    if (!atlas) throw Error("there is no atlas");
    atlas->Region(frame);
  };
  for (std::size_t i = 0; i < bones.size(); ++i) {
    checkFrame(bones[i].frame);
    // An index equal to `i` means a bone that is its own parent, which is refused as well.
    if (!bones[i].parent.empty() && BoneIndex(bones[i].parent) >= i)
      throw Error("bone \"{}\" does not come after its parent", bones[i].name);
  }
  for (const SkeletonMotion& animation : animations) {
    InPlace(fmt::format("animation \"{}\"", animation.name), [&] {
      if (animation.duration < 0) throw Error("its duration is negative");
      for (const BoneMotion& motion : animation.bones) {
        BoneIndex(motion.bone);
        for (const int frame : motion.frames) checkFrame(frame);
      }
    });
  }
}

}  // namespace engine
