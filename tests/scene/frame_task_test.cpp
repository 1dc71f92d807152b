/*
 * Starts coroutine tasks on probes, steps the clock by frames and reads the log to see where each
 * task resumed or ended. A task belongs to the probe that started it and is dropped with it. Tasks
 * run at once up to their first real wait, so part of a log can exist before a frame has run.
 */
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "tests/scene/probe.h"

namespace engine {
namespace {

using test::Probe;
using test::RunFrames;
using Lines = std::vector<std::string>;

// A coroutine, so the error is kept in the task and comes out where the caller awaits it.
Task<int> Double(int value) {
  if (value < 0) throw Error("negative");
  co_return 2 * value;
}

// The shared counter tells both how far the task came and whether its frame still exists.
FrameTask Count(std::shared_ptr<int> frames) {
  for (;; ++*frames) co_await NextFrame();
}

TEST(FrameTask, RunsAtOnceAndResumesAtEachKindOfWait) {
  // With 0.1 seconds a frame, Seconds(3) takes 30 frames: from frame 2 to frame 32. Until costs no
  // frame when its condition already holds, which is why "ready" is still in frame 0.
  Clock::StepBy(0.1);
  Probe::Make("a").StartTask([]() -> FrameTask {
    Log("start {}", Clock::frameCount());
    co_await Until([] { return true; });
    Log("ready {}", Clock::frameCount());
    co_await NextFrame();
    co_await EndOfFrame();
    Log("end of {}", Clock::frameCount());
    co_await PhysicsStep();
    Log("step in {}", Clock::frameCount());
    co_await Seconds(3);
    Log("later {}", Clock::frameCount());
  }());
  RunFrames(40);
  EXPECT_EQ(test::LogLines(), (Lines{"start 0", "ready 0", "end of 1", "step in 2", "later 32"}));
}

TEST(FrameTask, AwaitedTasksGiveResultsAndErrorsWithoutCostingFrames) {
  const TaskHandle task = Probe::Make("a").StartTask([]() -> FrameTask {
    int sum = 0;
    for (int i = 0; i < 200'000; ++i) sum += co_await Double(1);
    Log("sum {}", sum);
    co_await Double(-1);
    Log("not reached");
  }());
  // No frame has been run, so the 200,000 awaits finished inside StartTask. The error ended the
  // task and went to the log, not to the caller of StartTask.
  EXPECT_TRUE(task.done());
  EXPECT_EQ(test::LogLines(), (Lines{"sum 400000", "negative"}));
}

TEST(FrameTask, OutlivesDisablingButNotDeactivationOrDestruction) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& probe) { probe.object().SetActive(false); },
      [](Probe& probe) { probe.object().DestroyNow(); }, [](Probe& probe) { probe.DestroyNow(); }};
  for (const auto& end : endings) {
    Probe& probe = Probe::Make("a");
    const auto frames = std::make_shared<int>(0);
    probe.StartTask(Count(frames));
    // Disabling must not stop the count, so two frames still bring it to 2.
    probe.SetEnabled(false);
    RunFrames(2);
    end(probe);
    // The coroutine's frame holds the second reference. A count of 1 right after the ending shows
    // that the frame was freed at once and not on the next step.
    EXPECT_EQ(frames.use_count(), 1);
    EXPECT_THROW(probe.StartTask(Count(frames)), Error);
    RunFrames(2);
    EXPECT_EQ(*frames, 2);
  }
}

TEST(FrameTask, ThatDestroysItsOwnerRunsOnToItsNextWait) {
  Probe& probe = Probe::Make("a");
  // The object is a parameter because a coroutine keeps its parameters, whereas captures would die
  // with this temporary lambda.
  probe.StartTask([](SceneObject* object) -> FrameTask {
    co_await NextFrame();
    object->DestroyNow();
    Log("still {}", object->name());
    co_await NextFrame();
    Log("not reached");
  }(&probe.object()));
  RunFrames(3);
  EXPECT_EQ(test::LogLines(), Lines{"still a"});
}

TEST(FrameTask, EndsWhenItsConditionDestroysTheOwnerOrThrows) {
  const auto await = [](std::function<void()> action) -> FrameTask {
    const std::uint64_t start = Clock::frameCount();
    co_await Until([&] {
      // StartTask tests the condition at once. Returning false in that frame delays the action
      // until the task is already waiting.
      if (Clock::frameCount() == start) return false;
      action();
      // Even a true result must not resume the task once its owner is destroyed.
      return true;
    });
    Log("not reached");
  };
  Probe& doomed = Probe::Make("a");
  const TaskHandle destroying = doomed.StartTask(await([&] { doomed.object().DestroyNow(); }));
  const TaskHandle throwing = Probe::Make("b").StartTask(await([] { throw Error("broken"); }));
  RunFrames(2);
  EXPECT_TRUE(destroying.done());
  EXPECT_TRUE(throwing.done());
  EXPECT_EQ(test::LogLines(), Lines{"broken"});
}

TEST(Invoke, CallsByNameAfterTheDelayEvenWhenInactive) {
  Probe& probe = Probe::Make("a");
  probe.Invoke("Ring", 1);
  probe.object().SetActive(false);
  // Drops the events noted so far, so that the next reading shows just what comes after.
  Probe::TakeEvents();
  test::Skip(0.9);
  EXPECT_EQ(Probe::TakeEvents(), "");
  test::Skip(0.1);
  EXPECT_EQ(Probe::TakeEvents(), "a.Ring");
  // An unknown name fails here and not when the delay is over.
  EXPECT_THROW(probe.Invoke("Knock", 1), Error);
}

}  // namespace
}  // namespace engine
