// The skeleton player: plays the named animations of a SkeletonData, whose header describes the
// file, and draws the posed figure. It is the figure's mesh renderer, so it has `color`, `material`
// and the sorting fields; colour channels beyond 0..1 are drawn as if clamped.
//
//   {"type": "Skeleton", "data": "figures/guard", "animation": "walk", "sortingOrder": 1}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/playhead.h"
#include "platform/animation/skeleton_data.h"
#include "platform/base/signal.h"
#include "platform/pipeline/mesh_renderer.h"

namespace engine {

// One playing of an animation on a track.
class SkeletonTrackEntry : public Object {
  ENGINE_CLASS(SkeletonTrackEntry, Object)

 public:
  SkeletonTrackEntry(int track, SkeletonMotion motion, bool loop);

  int track() const { return track_; }
  const std::string& animation() const { return motion_.name; }
  bool loop() const { return loop_; }
  double time() const { return playhead_.time(); }
  double duration() const { return playhead_.duration(); }

  // The animation has reached its end; a loop does so each time round.
  Signal<SkeletonTrackEntry&> completed;
  Signal<SkeletonTrackEntry&, const SkeletonEvent&> eventReached;

 private:
  friend class Skeleton;

  int track_;
  SkeletonMotion motion_;
  bool loop_;
  Playhead playhead_;
};

class Skeleton : public MeshRenderer {
  ENGINE_CLASS(Skeleton, MeshRenderer)

 public:
  const std::shared_ptr<SkeletonData>& data() const { return data_; }
  // Clears every track.
  void SetData(std::shared_ptr<SkeletonData> data);

  // Starts an animation in place of the track's last. One that does not loop holds its last pose.
  // Where tracks move the same thing, the higher one shows. Throws for an unknown name.
  std::shared_ptr<SkeletonTrackEntry> Play(int track, const std::string& animation, bool loop);
  void ClearTrack(int track);
  // Null when the track is empty.
  std::shared_ptr<SkeletonTrackEntry> Current(int track) const;

  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

  float speed = 1;
  // What track 0 plays when the component comes up, unless it plays something already.
  std::string animation;
  bool loop = true;

  // As on the entries, but for all of them.
  Signal<SkeletonTrackEntry&> completed;
  Signal<SkeletonTrackEntry&, const SkeletonEvent&> eventReached;

 private:
  std::shared_ptr<Material> DefaultMaterial() const override;
  void OnCreate() override;
  void OnUpdate() override;

  void Advance(const std::shared_ptr<SkeletonTrackEntry>& entry);
  std::vector<Bone> Pose() const;
  void BuildMesh();

  std::shared_ptr<SkeletonData> data_;
  std::map<int, std::shared_ptr<SkeletonTrackEntry>> tracks_;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
  bool poseChanged_ = true;
};

}  // namespace engine
