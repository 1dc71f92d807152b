/*
 * Checks the scene tree through live objects: the order in which components get their events,
 * child order and path search, and the arithmetic of nested transforms. Probes write to one shared
 * log that TakeEvents empties, so each reading covers only what happened since the last. Riot acts
 * on random objects from inside their own handlers, and its log is then replayed through a table
 * of allowed states.
 */
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/scene/random.h"
#include "tests/scene/probe.h"

namespace engine {
namespace {

using test::Probe;
using test::RunFrames;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3F) << ToString(actual);
}

// The root is switched off first, so making the probes raises nothing; even Create waits until the
// root is active.
TEST(Components, GetTheirEventsInOrder) {
  SceneObject& root = SceneObject::Create("root");
  root.SetActive(false);
  Probe& a = Probe::Make("a", &root);
  const Handle<Probe> b = Probe::Make("b", &a.object());
  EXPECT_EQ(Probe::TakeEvents(), "");

  root.SetActive(true);
  RunFrames();
  EXPECT_EQ(Probe::TakeEvents(),
            "a.Create b.Create a.Enable b.Enable a.Start b.Start a.Update b.Update");

  // Switching the first probe off and on puts it behind the second in the update order. Destroy
  // waits for the next frame, so both probes still update once before they are disabled and
  // destroyed.
  a.SetEnabled(false);
  a.SetEnabled(true);
  root.Destroy();
  EXPECT_TRUE(b);
  RunFrames();
  EXPECT_EQ(Probe::TakeEvents(),
            "a.Disable a.Enable b.Update a.Update a.Disable b.Disable a.Destroy b.Destroy");
  EXPECT_FALSE(b);
  EXPECT_THROW(b->Ring(), Error);
}

TEST(Components, ExceptionEndsOnlyItsHandler) {
  Probe::Make("a").on["Update"] = [] { throw Error("broken"); };
  Probe::Make("b");
  RunFrames();
  EXPECT_TRUE(test::Contains(Probe::TakeEvents(), "a.Update b.Update"));
  EXPECT_EQ(test::LoggedErrors(), std::vector<std::string>{"broken"});
}

// Every handler of every probe does random things to random objects, its own included.
class Riot {
 public:
  // The name equals the index the probe gets in probes_, so it is unique, as the replay by name
  // requires. The handlers are set in the initializer because AddComponent can raise Create before
  // it returns.
  void Add() {
    Probe* parent = Any();
    SceneObject::Create(std::to_string(probes_.size()), parent ? &parent->object() : nullptr)
        .AddComponent<Probe>([this](Probe& probe) {
          probes_.emplace_back(probe);
          for (const char* event : {"Create", "Enable", "Start", "Update", "Disable", "Destroy"}) {
            probe.on[event] = [this] { Act(); };
          }
        });
  }

  int budget = 0;

 private:
  // Picks among the newest twelve, so 20 probes give an index from 8 to 19. A probe that is
  // already destroyed comes back as null.
  Probe* Any() {
    if (probes_.empty()) return nullptr;
    const int count = static_cast<int>(probes_.size());
    return probes_[Random::Range(std::max(0, count - 12), count)].get();
  }

  void Act() {
    Probe* victim = Any();
    Probe* other = Any();
    // The budget ends the recursion, since an action can raise events whose handlers act again. It
    // is spent even when the victim is gone.
    if (--budget < 0 || !victim) return;
    SceneObject& object = victim->object();
    switch (Random::Range(0, 9)) {
      case 0:
        return object.DestroyNow();
      case 1:
        return object.Destroy();
      case 2:
        return victim->DestroyNow();
      case 3:
        return object.SetActive(!object.activeItself());
      case 4:
        return victim->SetEnabled(!victim->enabled());
      case 5:
        return object.SetParent(other ? &other->object() : nullptr);
      default:
        return Add();
    }
  }

  std::vector<Handle<Probe>> probes_;
};

TEST(Components, MayDoAnythingFromInsideAnyEvent) {
  Riot riot;
  for (int frame = 0; frame < 300; ++frame) {
    riot.budget = 60;
    riot.Add();
    RunFrames();
  }
  // Without a budget the teardown's own handlers do nothing, so they add no probes. Every probe
  // must go before riot does, because the handlers hold its address.
  riot.budget = 0;
  for (SceneObject* object : Scene::topObjects()) object->DestroyNow();

  // Each key is a state and an event, each value the next state. Destroy is accepted only from
  // "off", so an enabled probe must get Disable first.
  const std::map<std::string, std::string> next = {{"new Create", "off"}, {"off Enable", "on"},
                                                   {"on Start", "on"},    {"on Update", "on"},
                                                   {"on Disable", "off"}, {"off Destroy", "gone"}};
  std::map<std::string, std::string> states;
  for (const std::string& entry : Split(Probe::TakeEvents(), ' ')) {
    const std::vector<std::string> parts = Split(entry, '.');
    std::string& state = states.emplace(parts[0], "new").first->second;
    const auto step = next.find(state + " " + parts[1]);
    ASSERT_NE(step, next.end()) << entry << " while " << state;
    state = step->second;
  }
  // The loop itself adds only 300 probes, so passing 500 proves that handlers added some too.
  EXPECT_GT(states.size(), 500);
  for (const auto& [name, state] : states) EXPECT_EQ(state, "gone") << name;
}

TEST(Hierarchy, KeepsOrderAndIsSearchedByPath) {
  SceneObject& root = SceneObject::Create("root");
  for (const char* name : {"a", "b", "c", "d"}) SceneObject::Create(name, &root);
  root.Require("b").SetParent(&root.Require("d"));
  // Moving b under d leaves a, c, d; putting d first then gives d, a, c.
  root.Require("d").SetSiblingPlace(0);
  EXPECT_EQ(root.child(0).name() + root.child(1).name() + root.child(2).name(), "dac");
  EXPECT_EQ(Scene::Require("d/b").path(), "root/d/b");
  EXPECT_THROW(root.SetParent(&root.Require("d/b")), Error);

  root.Require("d").SetActive(false);
  // The scene-wide search skips b because its parent is inactive, while a search from an object
  // still finds it.
  EXPECT_EQ(Scene::Find("b"), nullptr);
  EXPECT_NE(root.Find("d/b"), nullptr);
}

TEST(Transform, FollowsItsParentAndKeepsItsWorldPoseWhenMoved) {
  Transform& parent = SceneObject::Create("parent").transform();
  Transform& child = SceneObject::Create("child", &parent.object()).transform();
  child.SetLocalPosition({1, 0, 0});
  ExpectNear(child.position(), {1, 0, 0});

  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 0});
  // The local point (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved to (10,
  // 2). The way back must cope with the zero z scale, which yields 0 for z.
  ExpectNear(child.position(), {10, 2, 0});
  ExpectNear(parent.ToLocal({10, 2, 5}), {1, 0, 0});

  child.object().SetParent(nullptr);
  ExpectNear(child.localPosition(), {10, 2, 0});
  ExpectNear(child.localAngles(), {0, 0, 90});
  ExpectNear(child.localScale(), {2, 2, 0});
  ExpectNear(ToEuler(FromEuler({30, 200, 310})), {30, 200, 310});
}

}  // namespace
}  // namespace engine
