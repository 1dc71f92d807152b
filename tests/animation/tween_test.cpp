#include "platform/animation/tween.h"

#include <cmath>

#include "platform/animation/shake.h"
#include "platform/base/error.h"
#include "platform/scene/scene_object.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

using namespace test;

class Tweens : public testing::Test {
 protected:
  Tween Count(float seconds) {
    return TweenFloat(object, 10, 20, seconds, [this](float now) { value = now; })
        .WithEase(Ease::Linear);
  }

  SceneObject& object = SceneObject::Create("thing");
  Transform& transform = object.transform();
  float value = -1;
};

TEST(Ease, EveryKindRunsFromZeroToOneWithoutAJump) {
  for (const EnumEntry& entry : EnumEntries(Ease())) {
    const auto ease = static_cast<Ease>(entry.value);
    EXPECT_EQ(Eased(ease, -1), 0) << entry.name;
    EXPECT_EQ(Eased(ease, 2), 1) << entry.name;
    for (int i = 0; i < 1000; ++i)
      ASSERT_NEAR(Eased(ease, i / 1000.0F), Eased(ease, (i + 1) / 1000.0F), 0.05) << entry.name;
  }
  EXPECT_FLOAT_EQ(Eased(Ease::Default, 0.5), 0.75);
  EXPECT_NEAR(Eased(Ease::InCircular, 0.6), 0.2, 1e-6);
  EXPECT_NEAR(Eased(Ease::InOutSine, 0.25), (1 - std::sqrt(0.5)) / 2, 1e-6);
}

TEST_F(Tweens, WaitsRunsAndCompletesOnceAtExactlyItsEndValue) {
  int completions = 0;
  const Tween tween = Count(1).After(0.5).Then([&] { ++completions; });
  Skip(0.4);
  EXPECT_EQ(value, -1);
  Skip(0.35);
  EXPECT_FLOAT_EQ(value, 12.5);
  RunFrames(44);
  EXPECT_TRUE(tween.isRunning());
  RunFrames(1);
  EXPECT_EQ(value, 20);
  EXPECT_FALSE(tween.isRunning());
  RunFrames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AChainLastsTheSumOfItsTimesHoweverTheFramesFall) {
  Count(0.1).Then([this] { Count(1); });
  Skip(0.3);
  Skip(0.3);
  EXPECT_NEAR(value, 15, 1e-4);
}

TEST_F(Tweens, KillingOrDestroyingTheOwnerEndsItWithoutCompleting) {
  const auto fail = [] { ADD_FAILURE() << "completed"; };
  const Tween killed = Count(1).Then(fail);
  Skip(0.2);
  killed.Kill();
  Skip(2);
  EXPECT_FLOAT_EQ(value, 12);

  const Tween orphan = TweenScale(transform, Vec3(3), 1).Then(fail);
  Count(1).Then(fail);
  object.DestroyNow();
  RunFor(2);
  EXPECT_FLOAT_EQ(value, 12);
  EXPECT_FALSE(orphan.isRunning());
  EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(Tweens, AnExceptionEndsThatTweenAlone) {
  TweenFloat(object, 0, 1, 1, [](float) { throw Error("broken step"); });
  Count(1);
  RunFor(1);
  EXPECT_EQ(CountLogged("broken step"), 1);
  EXPECT_EQ(value, 20);
}

TEST_F(Tweens, ATweenToAValueStartsFromWhereThingsAreAfterItsDelay) {
  TweenPosition(transform, {10, 0, 0}, 1).WithEase(Ease::Linear).After(1);
  int score = 0;
  TweenIntTo(
      object, [&] { return score; }, [&](int now) { score = now; }, 2'000'000'001, 1.5);
  Skip(0.5);
  transform.SetLocalPosition({0, 4, 0});
  Skip(1);
  EXPECT_EQ(transform.localPosition(), Vec3(5, 2, 0));
  EXPECT_EQ(score, 2'000'000'001);
}

TEST_F(Tweens, APathIsWalkedEvenlyAndReportsEveryPoint) {
  std::vector<int> reached;
  TweenPath(transform, {{1, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 4, [&](int point) {
    reached.push_back(point);
  }).WithEase(Ease::Linear);
  Skip(2);
  EXPECT_EQ(transform.localPosition(), Vec3(1, 1, 0));
  EXPECT_EQ(reached, (std::vector{0, 1}));
  Skip(2);
  EXPECT_EQ(transform.localPosition(), Vec3(1, 3, 0));
  EXPECT_EQ(reached, (std::vector{0, 1, 2}));
}

TEST_F(Tweens, AShakeDiesDownAndOverlappingOnesEndAtRest) {
  const Vec3 rest(0.1, 0.2, -10);
  transform.SetLocalPosition(rest);
  const auto widestSwing = [&](int frames) {
    float widest = 0;
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      widest = std::max(widest, glm::distance(transform.localPosition(), rest));
      EXPECT_EQ(transform.localPosition().z, rest.z);
    }
    return widest;
  };
  TweenShake(transform, {.seconds = 1, .strength = 5});
  EXPECT_NEAR(widestSwing(45), 5, 0.01);
  EXPECT_LT(widestSwing(10), 2);

  const Tween second = TweenShake(transform, {.seconds = 9, .strength = 5});
  EXPECT_GT(widestSwing(30), 2);
  second.Kill();
  RunFrames();
  EXPECT_EQ(transform.localPosition(), rest);
}

}  // namespace
}  // namespace engine
