// A small scene written in the test itself.
#pragma once

#include "platform/base/error.h"
#include "platform/scene/scene.h"
#include "tests/support/test_support.h"

namespace test {

// `objects` are the entries of the scene's list. Returns its first component of that class.
template <class Component>
Component& LoadWith(const std::string& objects) {
  AddResource("scenes/Test.json", R"({"objects": [)" + objects + "]}");
  engine::Scene::LoadNow("Test");
  auto* component = engine::Scene::FindComponent<Component>();
  if (!component) throw engine::Error("the scene has no {}", Component::kTypeName);
  return *component;
}

}  // namespace test
