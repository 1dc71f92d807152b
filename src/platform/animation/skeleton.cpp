/*
 * Plays bone animations on numbered tracks and draws the figure as one mesh of textured quads. The
 * update advances each track and raises its events; whatever may alter the pose sets poseChanged_,
 * and the next Collect then rebuilds the mesh. Pose lays the tracks over the bones of the data,
 * and BuildMesh chains each bone to its parent.
 */
#include "platform/animation/skeleton.h"

#include <algorithm>
#include <utility>

#include "platform/base/describe.h"
#include "platform/gfx/mesh.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

void Move(Bone& bone, const BoneMotion& motion, const Playhead& playhead) {
  const auto sample = [&](const Curve& curve, float& value) {
    // The present value is also the fallback, so a curve without keys keeps what the data or an
    // earlier track gave.
    value = Sample(curve, motion.ease, static_cast<float>(playhead.time()), value);
  };
  sample(motion.x, bone.position.x);
  sample(motion.y, bone.position.y);
  sample(motion.rotation, bone.rotation);
  sample(motion.scaleX, bone.scale.x);
  sample(motion.scaleY, bone.scale.y);
  sample(motion.alpha, bone.color.a);
  if (motion.frames.empty()) return;
  const int count = static_cast<int>(motion.frames.size());
  // Four frames over 1 s show frame 2 at 0.5 s. The slack stops a time rounded just below a
  // boundary from showing the frame before, and the clamp holds the last frame at the end.
  const int index = FloorToInt((playhead.time() + kTimeSlack) / playhead.duration() * count);
  bone.frame = motion.frames[std::clamp(index, 0, count - 1)];
}

void AddQuad(Mesh& mesh, const SkeletonAtlas& atlas, const Bone& bone, const Mat4& toSkeleton) {
  const Rect region = atlas.Region(bone.frame);
  const Vec2 sheet = atlas.picture->size();
  // Regions count from the top of the sheet, texture coordinates from the bottom: in a sheet 100
  // high, a region at y 10 with height 20 starts at 70.
  const Vec2 bottomLeft(region.x, sheet.y - region.y - region.height);
  // Indices count over the whole mesh, so they are shifted by the vertices already there.
  const auto first = static_cast<std::uint32_t>(mesh.vertices().size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    // Half a pixel in from the edge, so that filtering does not pick up the next frame.
    const Vec2 pixel = bottomLeft + 0.5F + corner * (region.size() - 1.0F);
    mesh.EditVertices().push_back(
        {.position = toSkeleton * Vec4((corner - bone.pivot) * region.size(), 0, 1),
         .uv = pixel / sheet,
         .color = bone.color});
  }
  // Two triangles that share the diagonal from bottom left to top right.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
    mesh.EditIndices().push_back(first + corner);
}

}  // namespace

ENGINE_DESCRIBE(SkeletonTrackEntry) {}

ENGINE_DESCRIBE(Skeleton) {
  type.Property("data", &Skeleton::data, &Skeleton::SetData);
  ENGINE_FIELDS(speed, animation, loop);
}

// The playhead reads motion_, since the parameter has been moved from by then.
SkeletonTrackEntry::SkeletonTrackEntry(int track, SkeletonMotion motion, bool loop)
    : track_(track), motion_(std::move(motion)), loop_(loop), playhead_(motion_.duration, loop) {}

void Skeleton::SetData(std::shared_ptr<SkeletonData> data) {
  data_ = std::move(data);
  // The entries name bones of the old data, which the new data may not have.
  tracks_.clear();
  poseChanged_ = true;
}

std::shared_ptr<SkeletonTrackEntry> Skeleton::Play(int track, const std::string& animation,
                                                   bool loop) {
  const SkeletonMotion* motion = data_ ? data_->FindAnimation(animation) : nullptr;
  if (!motion)
    throw Error("the skeleton of \"{}\" has no animation \"{}\"", object().name(), animation);
  poseChanged_ = true;
  // Playing the same animation again starts it afresh. The replaced entry is no longer current, so
  // it raises no more events.
  return tracks_[track] = std::make_shared<SkeletonTrackEntry>(track, *motion, loop);
}

void Skeleton::ClearTrack(int track) {
  tracks_.erase(track);
  poseChanged_ = true;
}

std::shared_ptr<SkeletonTrackEntry> Skeleton::Current(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : found->second;
}

std::shared_ptr<Material> Skeleton::DefaultMaterial() const {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): a figure is unlit and blended, unlike a mesh.
  return Renderer::DefaultMaterial();
}

void Skeleton::OnCreate() {
  // An animation already played on track 0 takes precedence over the described one.
  if (!animation.empty() && !Current(0)) Play(0, animation, loop);
}

void Skeleton::OnUpdate() {
  // A copy, because the handlers may play and clear.
  for (const auto& [track, entry] : std::map(tracks_)) Advance(entry);
}

void Skeleton::Collect(const Camera& /*camera*/, std::vector<DrawItem>& items) {
  if (!data_ || !data_->atlas) return;
  // The flag is cleared as it is read, so further calls reuse the mesh until the pose changes
  // again.
  if (std::exchange(poseChanged_, false)) BuildMesh();
  items.push_back({.mesh = mesh_,
                   .material = commonMaterial(),
                   .objectToWorld = transform().localToWorld(),
                   .options = {.texture = data_->atlas->picture,
                               .tint = Color::From(glm::clamp(color.ToVec4(), 0.0F, 1.0F))}});
}

void Skeleton::Advance(const std::shared_ptr<SkeletonTrackEntry>& entry) {
  // Asked before advancing, so the step that reaches the end still redraws; after that the held
  // pose costs no rebuild.
  if (!entry->playhead_.finished()) poseChanged_ = true;
  // Asked again before each event, because a handler may replace or clear the track or destroy the
  // figure. The rest of the entry's events are then dropped.
  const auto current = [&] { return alive() && Current(entry->track()) == entry; };
  for (const TimeSpan& span : entry->playhead_.Advance(Clock::deltaTime() * speed)) {
    for (const SkeletonEvent& event : span.Select(entry->motion_.events)) {
      if (!current()) return;
      entry->eventReached.Emit(*entry, event);
      eventReached.Emit(*entry, event);
    }
    // A looping entry completes on every round, not just once.
    if (!span.endsRun || !current()) continue;
    entry->completed.Emit(*entry);
    completed.Emit(*entry);
  }
}

std::vector<Bone> Skeleton::Pose() const {
  // Starts from the data's bones each time, so no motion builds up from frame to frame. Where
  // tracks move the same value, the later one wins.
  std::vector<Bone> bones = data_->bones;
  for (const auto& [track, entry] : tracks_) {
    for (const BoneMotion& motion : entry->motion_.bones)
      Move(bones[data_->BoneIndex(motion.bone)], motion, entry->playhead_);
  }
  return bones;
}

void Skeleton::BuildMesh() {
  mesh_->Clear();
  std::vector<Mat4> toSkeleton;
  for (const Bone& bone : Pose()) {
    const Mat4 toParent =
        Compose({bone.position, 0}, FromEuler({0, 0, bone.rotation}), {bone.scale, 1});
    // Parents have to stand before their children in the bone list, or at() throws because the
    // parent's matrix is not there yet.
    toSkeleton.push_back(
        bone.parent.empty() ? toParent : toSkeleton.at(data_->BoneIndex(bone.parent)) * toParent);
    // A bone with a negative frame draws nothing but still carries its children. Quads follow the
    // order of the bones.
    if (bone.frame >= 0) AddQuad(*mesh_, *data_->atlas, bone, toSkeleton.back());
  }
}

}  // namespace engine
