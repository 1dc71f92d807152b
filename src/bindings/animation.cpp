// Tweens, clips, timelines, skeletons and videos.
#include "platform/animation/clip_animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/shake.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/timeline_director.h"
#include "platform/animation/video_player.h"
#include "platform/script/binding.h"

using namespace engine;

namespace {

Tween Shake(Transform& target, float seconds, float strength, int vibrato, float randomness,
            bool fadeOut) {
  return TweenShake(target, {seconds, strength, vibrato, randomness, fadeOut});
}

void SetCurve(Clip& self, std::string path, std::string component, std::string property, Curve keys,
              Ease ease) {
  self.SetCurve(
      {std::move(path), std::move(component), std::move(property), std::move(keys), ease});
}

void AddEvent(Clip& self, float time, std::string method, std::string argument) {
  self.events.push_back({time, std::move(method), std::move(argument)});
}

bool HasAnimation(SkeletonData& self, std::string_view name) { return self.FindAnimation(name); }

}  // namespace

SCRIPT_BINDINGS(Tweens) {
  api.Namespace("Tessary.Engine");

  api.Enum<Ease>("Ease");
  api.Class<Tween>("Tween")
      .Static("Float(owner, from, to, seconds, write)", TweenFloat)
      .Via("Tween.FloatSetter")
      .Static("FloatTo(owner, read, write, to, seconds)", TweenFloatTo)
      .Via("Tween.FloatGetter", "Tween.FloatSetter")
      .Static("IntTo(owner, read, write, to, seconds)", TweenIntTo)
      .Via("Tween.IntGetter", "Tween.IntSetter")
      .Static("Scale(target, to, seconds)", TweenScale)
      .Static("Position(target, to, seconds)", TweenPosition)
      .Static("Path(target, points, seconds, reached = null)", TweenPath)
      .Via("Tween.IntCallback")
      .Static("Shake(target, seconds, strength, vibrato = 10, randomness = 90, fadeOut = true)",
              Shake)
      .Method("WithEase(ease)", &Tween::WithEase)
      .Method("After(seconds)", &Tween::After)
      .Method("Then(completed)", &Tween::Then)
      .Via("Tween.Callback")
      .Method("Kill", &Tween::Kill)
      .Property("isRunning", &Tween::isRunning);
}

SCRIPT_BINDINGS(Clips) {
  api.Namespace("Tessary.Engine");

  api.Class<Clip, Asset>("Clip")
      .Constructor()
      .Field("loop", &Clip::loop)
      .Property("duration", &Clip::duration)
      .Method("SetCurve(path, component, property, keys, ease = Ease.Linear)", SetCurve)
      .Method("AddEvent(time, method, argument)", AddEvent);

  api.Class<ClipPlayer, SceneComponent>("ClipPlayer")
      .Field("clip", &ClipPlayer::clip)
      .Field("speed", &ClipPlayer::speed)
      .Method("Play", &ClipPlayer::Play)
      .Method("Stop", &ClipPlayer::Stop)
      .Property("isPlaying", &ClipPlayer::isPlaying);

  api.Class<ClipController, Asset>("ClipController");
  api.Class<ClipAnimator, SceneComponent>("ClipAnimator")
      .Property("controller", &ClipAnimator::controller, &ClipAnimator::SetController)
      .Field("speed", &ClipAnimator::speed)
      .Method("Play(state)", &ClipAnimator::Play)
      .Method("Fire(trigger)", &ClipAnimator::Fire)
      .Property("state", &ClipAnimator::state);

  api.Class<TimelineData, Asset>("TimelineData").Property("duration", &TimelineData::duration);
  api.Class<TimelineDirector, SceneComponent>("TimelineDirector")
      .Field("timeline", &TimelineDirector::timeline)
      .Field("loop", &TimelineDirector::loop)
      .Method("Play", &TimelineDirector::Play)
      .Method("Pause", &TimelineDirector::Pause)
      .Method("Stop", &TimelineDirector::Stop)
      .Property("isPlaying", &TimelineDirector::isPlaying)
      .Property("time", &TimelineDirector::time)
      .Field("stopped", &TimelineDirector::stopped);
}

SCRIPT_BINDINGS(Skeletons) {
  api.Namespace("Tessary.Engine");

  api.Class<SkeletonAtlas, Asset>("SkeletonAtlas").Field("picture", &SkeletonAtlas::picture);
  api.Class<SkeletonData, Asset>("SkeletonData")
      .ReadOnlyField("atlas", &SkeletonData::atlas)
      .Method("HasAnimation(name)", HasAnimation);

  api.Class<SkeletonEvent>("SkeletonEvent")
      .ReadOnlyField("name", &SkeletonEvent::name)
      .ReadOnlyField("time", &SkeletonEvent::time);

  api.Class<SkeletonTrackEntry, Object>("SkeletonTrackEntry")
      .Property("track", &SkeletonTrackEntry::track)
      .Property("animation", &SkeletonTrackEntry::animation)
      .Property("loop", &SkeletonTrackEntry::loop)
      .Property("time", &SkeletonTrackEntry::time)
      .Property("duration", &SkeletonTrackEntry::duration)
      .Field("completed", &SkeletonTrackEntry::completed)
      .Via("Skeleton.EntryCallback")
      .Field("eventReached", &SkeletonTrackEntry::eventReached)
      .Via("Skeleton.EventCallback");

  api.Class<Skeleton, MeshRenderer>("Skeleton")
      .Property("data", &Skeleton::data, &Skeleton::SetData)
      .Field("speed", &Skeleton::speed)
      .Method("Play(track, animation, loop)", &Skeleton::Play)
      .Method("ClearTrack(track)", &Skeleton::ClearTrack)
      .Method("Current(track)", &Skeleton::Current)
      .Field("completed", &Skeleton::completed)
      .Via("Skeleton.EntryCallback")
      .Field("eventReached", &Skeleton::eventReached)
      .Via("Skeleton.EventCallback");
}

SCRIPT_BINDINGS(Videos) {
  api.Namespace("Tessary.Engine");

  api.Class<Video, Asset>("Video")
      .Property("frameCount", &Video::frameCount)
      .ReadOnlyField("framesPerSecond", &Video::framesPerSecond);

  api.Class<VideoPlayer, SceneComponent>("VideoPlayer")
      .Field("video", &VideoPlayer::video)
      .Field("loop", &VideoPlayer::loop)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop)
      .Property("isPlaying", &VideoPlayer::isPlaying)
      .Property("time", &VideoPlayer::time)
      .Property("texture", &VideoPlayer::texture)
      .Field("completed", &VideoPlayer::completed)
      .Via("VideoPlayer.Callback");
}
