/*
 * Checks how the two singleton bases make, find and refuse an instance. Identity is compared by
 * address or handle, and the whole log is compared as one list, so an extra or missing line fails
 * too. The scene test removes its directors one at a time, so each step depends on the state that
 * the step before it left.
 */
#include "framework/singleton.h"

#include "framework/scene_singleton.h"
#include "platform/base/describe.h"
#include "tests/support/test_support.h"

namespace {

using namespace engine;
using Lines = std::vector<std::string>;

class Closed : public Singleton<Closed> {
  // Lets the base reach the private constructor, whose log line then counts the constructions.
  friend class Singleton<Closed>;
  Closed() { Log("constructed"); }
};

class Open : public Singleton<Open> {};

class Director : public QuillFramework::SceneSingleton<Director> {
  ENGINE_CLASS(Director, SceneComponent)
};
ENGINE_DESCRIBE(Director) {}

TEST(Singleton, IsMadeOnceAndRefusesAPublicConstructor) {
  EXPECT_EQ(&Closed::Instance(), &Closed::Instance());
  EXPECT_EQ(test::LogLines(), Lines{"constructed"});
  // The second access must fail like the first: a refused attempt leaves no instance behind.
  for (int access = 0; access < 2; ++access) {
    EXPECT_EQ(test::ErrorOf([] { Open::Instance(); }), "Open has at least Constructors");
  }
}

TEST(SceneSingleton, IsFoundOrMadeAgainAfterItsDestruction) {
  Director& first = SceneObject::Create("first").AddComponent<Director>();
  Director& second = SceneObject::Create("second").AddComponent<Director>();
  EXPECT_EQ(&Director::Instance(), &first);
  first.DestroyNow();
  EXPECT_EQ(&Director::Instance(), &second);
  second.DestroyNow();

  // This object bears the name but has no Director, so the next access must put one on it. The
  // object must then outlive the loading of another scene.
  const Handle<SceneObject> named = SceneObject::Create("Director");
  EXPECT_EQ(named, &Director::Instance().object());
  test::AddResource("scenes/Empty.json", "{}");
  Scene::LoadNow("Empty");
  EXPECT_EQ(named, &Director::Instance().object());
  EXPECT_EQ(test::LogLines(),
            (Lines{"More than 1", "Already exist: second", "Instance Name: Director",
                   "Add New Singleton Director in Game!"}));
}

}  // namespace
