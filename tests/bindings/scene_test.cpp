/*
 * Checks what a script may rely on when it handles scene objects: stable identity, clear errors
 * after destruction, access to fields by name, and tasks that resume on the main thread. Scripts
 * keep references in static fields between calls, so one call can set a state up and a later one
 * can look at it after frames have run.
 */
#include "platform/scene/scene.h"
#include "platform/pipeline/camera.h"
#include "platform/scene/clock.h"
#include "tests/support/scripting/script_test.h"

using namespace engine;
using test::RunFrames;

namespace {

using SceneBindings = test::ScriptTest;

TEST_F(SceneBindings, ObjectsKeepTheirIdentityAndThrowOnceDestroyed) {
  // A collection runs between making child and finding it again, and the lookup must still return
  // the very same script object. Its world position is the root's 10 plus the local (1, 2, 3).
  Load(R"(
      static SceneObject child;
      static Transform pose;
      static void Build(SceneObject root) {
        child = new SceneObject("child", root);
        (pose = child.transform).localPosition = new Vec3(1, 2, 3);
        Collect();
        Note(ReferenceEquals(root.Find("child"), child) && root.children[0].transform == pose);
        Note(pose.position);
        child.Destroy();
      }
      static void UseDestroyed() {
        Note((bool)child);
        Note(Try(() => child.name = "x"));
        Note(Try(() => new SceneObject("other").SetParent(child)));
        Note(Try(() => Note(pose.position)));
      })");
  SceneObject& root = SceneObject::Create("root");
  root.transform().SetPosition({10, 0, 0});
  Call("Build", root);
  EXPECT_EQ(notes(), "True (11, 2, 3)");

  // Destruction takes effect as frames run. The script still holds its references, so each use has
  // to be caught: as a receiver, as an argument to SetParent, and through the Transform, which
  // names its own type.
  RunFrames(2);
  Call("UseDestroyed");
  EXPECT_EQ(notes(),
            "False DestroyedObjectException: this SceneObject has been destroyed "
            "DestroyedObjectException: this SceneObject has been destroyed "
            "DestroyedObjectException: this Transform has been destroyed");
}

TEST_F(SceneBindings, DescribedMembersWithoutABindingAreReachedByName) {
  // The type asked for or assigned is checked on every access. An unknown field name and an object
  // of the wrong class each raise an error that names the field.
  Load(R"(static void Run(SceneObject holder) {
        SceneComponent dust = holder.AddComponent("ParticleRenderer");
        dust.SetField("velocity", new Vec3(1, 2, 3));
        dust.SetField("maxParticles", 7);
        Note(dust.GetField<Vec3>("velocity") + " " + dust.GetField<int>("maxParticles"));
        Note(Try(() => dust.GetField<int>("nothing")));

        SceneComponent choice = holder.AddComponent("Camera");
        var target = new RenderTexture(4, 4);
        choice.SetField("target", target);
        Note(choice.GetField<Texture>("target") == target);
        Note(Try(() => choice.SetField("target", holder)));
      })");
  SceneObject& holder = SceneObject::Create("holder");
  Call("Run", holder);
  EXPECT_EQ(notes(),
            "(1, 2, 3) 7 HostException: ParticleRenderer has no field \"nothing\" True "
            "InvalidCastException: target: a SceneObject is not a RenderTexture");
  // The script's only reference to the render texture was a local variable, so after this the
  // camera alone keeps it alive.
  Call("Collect");
  RunFrames();
  EXPECT_NE(holder.RequireComponent<Camera>().target, nullptr);
}

TEST_F(SceneBindings, EnumeratorsRunAsFrameTasks) {
  Load(R"(
      static TaskCompletionSource<int> answer = new TaskCompletionSource<int>();
      static IEnumerator Inner() { Note("inner"); yield return Wait.FrameEnd; Note("end"); }
      static IEnumerator Outer() {
        Note("begun");
        yield return null;
        yield return Inner();
        yield return Wait.Seconds(1);
        Note("second");
        yield return answer.Task;
        throw new Exception("answered " + answer.Task.Result);
      }
      static void Start(SceneObject owner) { owner.transform.StartTask(Outer()); }
      static void Answer() { answer.SetResult(42); })");
  // StartTask runs Outer at once up to its first yield, hence "begun" before any frame.
  Call("Start", SceneObject::Create("owner"));
  EXPECT_EQ(notes(), "begun");
  // One frame resumes Outer and runs Inner through to the end of that frame. The one-second wait
  // begins only after that, so 0.9 s is too short and 1.1 s is enough.
  RunFrames();
  EXPECT_EQ(notes(), "inner end");
  test::RunFor(0.9);
  EXPECT_EQ(notes(), "");
  test::RunFor(0.2);
  EXPECT_EQ(notes(), "second");
  // Completing the C# task lets Outer go on to its throw, and the exception ends up in the log
  // with the task's result in it.
  Call("Answer");
  RunFrames(3);
  EXPECT_EQ(test::CountLogged("answered 42"), 1);
}

TEST_F(SceneBindings, AwaitAndPostedWorkResumeOnTheMainThread) {
  // The first Task.Run reports False because its body runs on a worker. The code after each await
  // is back on the main thread, where it can create a SceneObject. Post is called before its task
  // ends, so its note is queued ahead of the final throw.
  Load(R"(static async void Work() {
        Note(await Task.Run(() => MainThread.isCurrent));
        await Task.Delay(1);
        Note(new SceneObject("made").name);
        await Task.Run(() => MainThread.Post(() => Note(MainThread.isCurrent)));
        await Task.Yield();
        throw new Exception("unobserved");
      })");
  Call("Work");
  // Worker tasks take real time, so the test waits for the last effect, the logged exception,
  // rather than a fixed number of frames.
  ASSERT_TRUE(test::RunUntil([] { return test::CountLogged("unobserved") > 0; }));
  EXPECT_EQ(notes(), "False made True");
}

}  // namespace
