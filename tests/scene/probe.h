// A component that writes down its events and can be told to act in any of them.
#pragma once

#include <functional>
#include <map>

#include "platform/base/math.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "tests/support/test_support.h"

namespace test {

class Probe : public engine::SceneComponent {
  ENGINE_CLASS(Probe, SceneComponent)

 public:
  // "a.Create a.Enable", since the last call.
  static std::string TakeEvents();
  static Probe& Make(const std::string& name, engine::SceneObject* parent = nullptr);

  std::map<std::string, std::function<void()>> on;

  int number = 0;
  engine::Handle<engine::SceneObject> other;
  std::vector<engine::Handle<Probe>> friends;
  std::shared_ptr<engine::Template> spawn;

  void Ring() { Note("Ring"); }

 private:
  void Note(const std::string& event);

  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnUpdate() override { Note("Update"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
};

}  // namespace test
