/*
 * Lets game scripts drive tweens, skeletons, clips, timelines, videos and colliders, then advances
 * time and compares the callbacks' notes with the host's own state. Scripts often collect garbage
 * right after subscribing, so a callback that still arrives must have been kept alive by the host.
 * Scenes come either from inline JSON or from objects the script builds itself.
 */
#include "platform/animation/skeleton.h"
#include "tests/support/inline_scene.h"
#include "tests/support/scripting/script_test.h"

using namespace engine;
using namespace test;

namespace {

using AnimationBindings = ScriptTest;

TEST_F(AnimationBindings, TweensCallTheGameBackAndEndWithTheirOwner) {
  // The tweens tied to kept run to their end, except the killed scale. The one tied to doomed must
  // stop with its owner and not reach its Then.
  Load(R"(
      static float glow = 2;
      static int score;
      static void Start(SceneObject kept, SceneObject doomed) {
        Tween.FloatTo(kept, () => glow, value => glow = value, 4, 1).WithEase(Ease.Linear)
            .Then(() => Note("glowing"));
        Tween.IntTo(kept, () => score, value => score = value, 10, 1).After(0.5f);
        var way = new System.Collections.Generic.List<Vec3> { new Vec3(1, 0, 0), new Vec3(1, 3, 0) };
        Tween.Path(kept.transform, way, 1, point => Note("point" + point));
        Tween.Scale(kept.transform, new Vec3(9, 9, 9), 1).Kill();
        Tween.Float(doomed, 0, 1, 1, value => {}).Then(() => Note("too late"));
        doomed.Destroy();
        Collect();
      }
      static void Look() { Note(glow + "/" + score); })");
  SceneObject& kept = SceneObject::Create("kept");
  Call("Start", kept, SceneObject::Create("doomed"));
  // At 0.5 s the linear glow is halfway from 2 to 4, at 3, and score is still waiting out its
  // delay. At 1 s glow is done and score is halfway through its own second; it reads 8 and not 5
  // because the default ease is not linear. At 1.5 s score reaches 10.
  for (int i = 0; i < 3; ++i) {
    Skip(0.5);
    Call("Look");
  }
  EXPECT_EQ(notes(), "point0 3/0 glowing point1 4/8 4/10");
  EXPECT_EQ(kept.transform().localPosition(), Vec3(1, 3, 0));
  // Kill leaves the scale where it was rather than jumping to the target of 9.
  EXPECT_EQ(kept.transform().localScale(), Vec3(1));
  EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(AnimationBindings, SkeletonsReportTheirEventsWithTheEntryThatPlayWasGiven) {
  auto& skeleton = LoadWith<Skeleton>(R"({"components": [{"type": "Skeleton", "data": {
      "animations": [{"name": "bow", "events": [{"time": 0.5, "name": "low"}]}]}}]})");
  // "fly" is not among the skeleton's animations, so Play throws. For "bow", the entry that Play
  // returned must be the same script object that completed later hands over, even after a
  // collection.
  Load(R"(static void Start(SceneObject figure) {
        var skeleton = figure.GetComponent<Skeleton>();
        skeleton.color = new Color(1, 0, 0, 1);
        Note(Try(() => skeleton.Play(0, "fly", true)).StartsWith("HostException"));
        SkeletonTrackEntry bow = skeleton.Play(0, "bow", false);
        bow.eventReached += (entry, what) => Note(entry.animation + ":" + what.name);
        skeleton.completed += entry => Note(ReferenceEquals(entry, bow));
        Collect();
      })");
  Call("Start", skeleton.object());
  RunFor(2);
  EXPECT_EQ(notes(), "True bow:low True");
  EXPECT_EQ(skeleton.color, (Color{1, 0, 0, 1}));
}

TEST_F(AnimationBindings, TheGameDrivesClipsAnimatorsTimelinesAndVideos) {
  // The director and the video are told not to play on enable, so that the script can subscribe
  // before starting them.
  LoadWith<Transform>(R"({"name": "stage", "components": [
      {"type": "ClipAnimator", "controller": {"states": [{"name": "shut"}, {"name": "open"}],
                                              "transitions": [{"to": "open", "trigger": "knock"}]}},
      {"type": "TimelineDirector", "playOnEnable": false, "timeline": {"tracks": [{"clips": [
        {"type": "AnimationTrackClip", "duration": 2, "clip": {}}]}]}},
      {"type": "VideoPlayer", "playOnEnable": false, "video": "showcase/night"}]})");
  Load(R"(static void Start(SceneObject stage) {
        var player = stage.AddComponent<ClipPlayer>();
        player.clip = new Clip();
        var keys = new System.Collections.Generic.List<Vec2> { new Vec2(0, 0), new Vec2(1, 5) };
        player.clip.SetCurve("", "Transform", "localPosition.y", keys);
        player.Play();

        var animator = stage.GetComponent<ClipAnimator>();
        Note(animator.Fire("knock") + ":" + animator.state);

        var director = stage.GetComponent<TimelineDirector>();
        director.stopped += which => Note("curtain:" + which.sceneObject.name);
        director.Play();

        var video = stage.GetComponent<VideoPlayer>();
        video.completed += which => Note("film:" + which.texture.width);
        video.Play();
      })");
  Call("Start", Scene::Require("stage"));
  // 2.5 s outlasts the one-second curve and the two-second timeline.
  RunFor(2.5);
  EXPECT_EQ(notes(), "True:open film:640 curtain:stage");
  // The curve's empty path addresses the animated object itself, and its last key, 5, stays in
  // place after the clip has ended.
  EXPECT_EQ(Scene::Require("stage").transform().localPosition().y, 5);
}

TEST_F(AnimationBindings, AComponentOfTheGameLandsOnACollider) {
  // The triangle's base starts at y 0 and drops one unit onto the edge at -1. Fixed rotation keeps
  // it upright, and the contact normal, seen from the ball's component, points up from the ground.
  Load(R"(static void Start() {
        var ground = new SceneObject("ground").AddComponent<EdgeCollider>();
        ground.points = new[] { new Vec2(-5, -1), new Vec2(5, -1) };
        var ball = new SceneObject("ball");
        ball.AddComponent<PolygonCollider>().points =
            new[] { new Vec2(-1, 0), new Vec2(1, 0), new Vec2(0, 1) };
        ball.AddComponent<PhysicsBody>().fixedRotation = true;
        ball.AddComponent<Lander>();
      })",
       R"(class Lander : SceneComponent {
        void OnCollisionBegin(Collision hit) {
          Game.Note(hit.other.sceneObject.name + ":" + (hit.normal.y > 0.9f));
        }
      })");
  Call("Start");
  RunFor(1);
  EXPECT_EQ(notes(), "ground:True");
}

}  // namespace
