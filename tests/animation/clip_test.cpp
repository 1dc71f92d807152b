#include "platform/animation/clip_animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/timeline_director.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/describe.h"
#include "platform/scene/template.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

Lines heard;

class Ear : public SceneComponent {
  ENGINE_CLASS(Ear, SceneComponent)

 public:
  void Hear(const std::string& text) {
    heard.push_back(text);
    if (text == "vanish") object().DestroyNow();
  }

  Color glow;
};
ENGINE_DESCRIBE(Ear) {
  ENGINE_FIELDS(glow);
  type.Method("Hear", &Ear::Hear);
}

class Narrator : public ClipBehaviour {
  void OnPlay(Playable& playable) override { heard.push_back("play " + playable.target->name()); }
  void OnProcessFrame(Playable& playable, float) override {
    heard.push_back(fmt::format("{:.2f}/{:.2f}", playable.time, playable.duration));
  }
  void OnDestroy(Playable&) override { heard.push_back("destroy"); }
};

class NarratedClip : public TrackClip {
  ENGINE_CLASS(NarratedClip, TrackClip)

  Playable& CreatePlayable(TimelineGraph& graph, SceneObject&) override {
    return graph.Add(std::make_unique<Narrator>());
  }
};
ENGINE_DESCRIBE(NarratedClip) {}

// An object with an Ear, the given component, and the child "arm".
template <class Component>
Component& Actor(const std::string& fields) {
  const std::string path = Component::kTypeName;
  AddResource(path + ".json", fmt::format(R"({{"name": "actor", "children": [{{"name": "arm"}}],
      "components": [{{"type": "Ear"}}, {{"type": "{}", {}}}]}})",
                                          Component::kTypeName, fields));
  return BuiltIn().Require<Template>(path)->Instantiate().template RequireComponent<Component>();
}

TEST(Clips, CurvesDriveFieldsBelowThePlayerAndHoldTheirLastValue) {
  auto& player = Actor<ClipPlayer>(R"("clip": {"curves": [
      {"path": "arm", "component": "Transform", "property": "localPosition.y",
       "keys": [[2, 10], [0, 2], [1, 0]]},
      {"path": "arm", "component": "SceneObject", "property": "active", "keys": [[0, 1], [2, 0]]},
      {"component": "Ear", "property": "glow.g", "keys": [[0, 0], [1, 1]], "ease": "InQuad"}]})");
  SceneObject& arm = player.object().Require("arm");
  player.Play();
  EXPECT_EQ(arm.transform().localPosition().y, 2);
  Skip(0.5);
  EXPECT_EQ(arm.transform().localPosition().y, 1);
  EXPECT_EQ(player.object().GetComponent<Ear>()->glow.g, 0.25);
  EXPECT_TRUE(arm.activeItself());
  Skip(5);
  EXPECT_EQ(arm.transform().localPosition().y, 10);
  EXPECT_FALSE(arm.activeItself());
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(LoggedErrors(), Lines());
}

TEST(Clips, ABrokenCurveIsLoggedOnceAndTheOthersPlay) {
  auto& player = Actor<ClipPlayer>(R"("playOnEnable": true, "clip": {"curves": [
      {"path": "leg", "component": "Transform", "property": "localScale.x", "keys": [[0, 1]]},
      {"component": "ClipAnimator", "property": "speed", "keys": [[0, 1]]},
      {"component": "Ear", "property": "size", "keys": [[0, 1]]},
      {"component": "Ear", "property": "glow.r", "keys": [[0, 0], [1, 1]]}]})");
  RunFor(1);
  EXPECT_EQ(LoggedErrors().size(), 3U);
  EXPECT_EQ(CountLogged("Transform.localScale.x of \"leg\""), 1);
  EXPECT_EQ(player.object().GetComponent<Ear>()->glow.r, 1);
}

TEST(Clips, EventsComeOnceEachTimeRoundInOrderHoweverLongTheFrame) {
  Actor<ClipPlayer>(R"("playOnEnable": true, "clip": {"loop": true, "events": [
      {"time": 1, "method": "Hear", "argument": "end"},
      {"time": 0.5, "method": "Hear", "argument": "middle"},
      {"time": 0, "method": "Hear", "argument": "start"}]})");
  for (const double seconds : {0.5, 0.25, 1.5}) Skip(seconds);
  EXPECT_EQ(heard, (Lines{"start", "middle", "end", "start", "middle", "end", "start"}));
}

TEST(Clips, AnEventMayDestroyThePlayer) {
  const std::string events = R"([{"time": 0.1, "method": "Hear", "argument": "vanish"},
                                 {"time": 0.2, "method": "Hear", "argument": "too late"}])";
  Actor<ClipPlayer>(R"("playOnEnable": true, "clip": {"events": )" + events + "}");
  Actor<TimelineDirector>(R"("timeline": {"signals": )" + events + "}");
  Skip(1);
  EXPECT_EQ(heard, (Lines{"vanish", "vanish"}));
  EXPECT_EQ(LoggedErrors(), Lines());
}

TEST(Clips, AnEventThatNamesAComponentReachesNoOther) {
  auto& player = Actor<ClipPlayer>(R"("playOnEnable": true, "clip": {"events": [
      {"time": 0.1, "method": "Stop", "component": "TimelineDirector"},
      {"time": 0.2, "method": "Hear", "argument": "still playing"}]})");
  player.object().AddComponent<TimelineDirector>();
  Skip(1);
  EXPECT_EQ(heard, Lines{"still playing"});
  EXPECT_EQ(LoggedErrors(), Lines());
}

TEST(ClipAnimator, FollowsTriggersAndReturnsWhenAClipEnds) {
  auto& animator = Actor<ClipAnimator>(R"("controller": {
      "states": [{"name": "idle"},
                 {"name": "hit", "clip": {"events": [{"time": 1, "method": "Hear", "argument": "ow"}]}}],
      "transitions": [{"from": "idle", "to": "hit", "trigger": "struck"},
                      {"from": "hit", "to": "idle"}]})");
  RunFrames();
  EXPECT_EQ(animator.state(), "idle");
  EXPECT_TRUE(animator.Fire("struck"));
  EXPECT_FALSE(animator.Fire("struck"));
  Skip(0.9);
  EXPECT_EQ(animator.state(), "hit");
  Skip(0.2);
  EXPECT_EQ(animator.state(), "idle");
  EXPECT_EQ(heard, Lines{"ow"});
  EXPECT_TRUE(Contains(ErrorOf([&] { animator.Play("fly"); }), "no state \"fly\""));

  // As when a pool takes the object back and hands it out again.
  animator.Fire("struck");
  animator.object().SetActive(false);
  animator.object().SetActive(true);
  RunFrames();
  EXPECT_EQ(animator.state(), "idle");
}

TEST(Timeline, RunsEachClipFromItsStartToItsEndThenDestroysThem) {
  auto& director = Actor<TimelineDirector>(R"("timeline": {
      "tracks": [{"binding": "arm", "clips": [{"type": "NarratedClip", "start": 1, "duration": 1}]},
                 {"clips": [{"type": "NarratedClip", "start": 0.1, "duration": 0.05}]}],
      "signals": [{"time": 3, "method": "Hear", "argument": "curtain"}]})");
  director.stopped.Connect(director, [](TimelineDirector&) { heard.push_back("stopped"); });
  Skip(0.75);
  Skip(0.75);
  director.Pause();
  Skip(9);
  director.Play();
  for (int i = 0; i < 3; ++i) Skip(0.75);
  EXPECT_EQ(heard, (Lines{"play actor", "0.05/0.05", "play arm", "0.50/1.00", "1.00/1.00",
                          "curtain", "destroy", "destroy", "stopped"}));
  EXPECT_FALSE(director.isPlaying());
}

TEST(Timeline, LoopsAnAnimationOnItsBoundObjectUntilDisabled) {
  auto& director = Actor<TimelineDirector>(R"("loop": true, "timeline": {"tracks": [
      {"binding": "arm", "clips": [{"type": "AnimationTrackClip", "start": 1, "duration": 1, "clip": {
        "curves": [{"component": "Transform", "property": "localPosition.x", "keys": [[0, 0], [1, 8]]}]
      }}]}]})");
  const Transform& arm = director.object().Require("arm").transform();
  Skip(1.5);
  EXPECT_EQ(arm.localPosition().x, 4);
  Skip(1.75);
  EXPECT_EQ(arm.localPosition().x, 2);
  director.SetEnabled(false);
  EXPECT_FALSE(director.isPlaying());
}

TEST(Timeline, StoppingItSilencesTheRestOfAnAnimationsEvents) {
  Actor<TimelineDirector>(
      R"("timeline": {"tracks": [{"clips": [{"type": "AnimationTrackClip", "clip": {
      "events": [{"time": 0.1, "method": "Stop"},
                 {"time": 0.2, "method": "Hear", "argument": "too late"}]}}]}]})");
  Skip(0.5);
  EXPECT_EQ(heard, Lines());
}

TEST(Timeline, TheGameMayReplaceAndLoopOneThatIsPlaying) {
  auto& director = Actor<TimelineDirector>(
      R"("timeline": {"signals": [{"time": 1, "method": "Hear", "argument": "old"}]})");
  Skip(0.5);
  director.timeline = std::make_shared<TimelineData>();
  director.timeline->signals.push_back({1, "Hear", "new"});
  director.Play();
  director.loop = true;
  Skip(2.25);
  EXPECT_EQ(heard, (Lines{"new", "new"}));
}

TEST(Timeline, AMissingBindingIsAnErrorThatNamesIt) {
  auto& director = Actor<TimelineDirector>(
      R"("playOnEnable": false, "timeline": {"name": "intro", "tracks": [{"binding": "leg"}]})");
  EXPECT_EQ(ErrorOf([&] { director.Play(); }),
            "timeline \"intro\": there is no \"leg\" below \"actor\"");
}

}  // namespace
}  // namespace engine
