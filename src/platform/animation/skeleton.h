// The skeleton player: plays the named animations of a SkeletonData, whose header describes the
// file, and hands the posed figure to the MeshRenderer of its object. It adds one when there is
// none; add it yourself to set the sorting or the material.
//
//   {"type": "Skeleton", "data": "figures/guard", "animation": "walk"}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/playhead.h"
#include "platform/animation/skeleton_data.h"
#include "platform/base/signal.h"
#include "platform/scene/scene_component.h"

namespace engine {

class Mesh;
class MeshRenderer;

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

class Skeleton : public SceneComponent {
  ENGINE_CLASS(Skeleton, SceneComponent)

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

  // Multiplies the picture; channels beyond 0..1 are drawn as if clamped.
  Color color = Color::White();
  float speed = 1;
  // What track 0 plays when the component comes up, unless it plays something already.
  std::string animation;
  bool loop = true;

  // As on the entries, but for all of them.
  Signal<SkeletonTrackEntry&> completed;
  Signal<SkeletonTrackEntry&, const SkeletonEvent&> eventReached;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void Advance(const std::shared_ptr<SkeletonTrackEntry>& entry);
  std::vector<Bone> Pose() const;
  void Show();

  std::shared_ptr<SkeletonData> data_;
  std::map<int, std::shared_ptr<SkeletonTrackEntry>> tracks_;
  std::shared_ptr<Mesh> mesh_;
  Handle<MeshRenderer> renderer_;
};

}  // namespace engine
