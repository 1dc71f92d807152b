// A 400 x 300 window with a black screen whose units are pixels.
#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/widget_root.h"
#include "tests/support/drawing/drawing_test.h"

namespace test {

class WidgetTest : public DrawingTest {
 protected:
  static constexpr engine::Color kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1},
      kBlue{0, 0, 1, 1};

  WidgetTest() : DrawingTest(400, 300) {
    // "box" is a white square of 100 units.
    AddResource("box.json", R"({"components": [
      {"type": "Sprite", "atlas": "theme/atlas", "sprite": "solid", "size": [100, 100]}]})");
  }

  // Loads a screen with these objects, given as the items of a JSON list, and draws it.
  static void Show(const std::string& objects) {
    AddResource("scenes/Test.json", R"({"objects": [{"name": "Screen", "template": "theme/screen",
      "components": [{"type": "WidgetRoot", "scaling": "Pixels"}], "children": [
        {"name": "camera", "components": [{"type": "Camera", "background": "#000000"}]},)" +
                                        objects + "]}]}");
    engine::Scene::LoadNow("Test");
    RunFrames(2);
  }

  static engine::SceneObject& Object(std::string_view path) {
    return engine::Scene::Require("Screen").Require(path);
  }
  template <class T>
  static T& Get(std::string_view path) {
    return Object(path).RequireComponent<T>();
  }

  // The pixel at a point of the root's space, and in the middle of a widget.
  static engine::Vec2 At(float x, float y) { return {200 + x, 150 + y}; }
  static engine::Vec2 On(std::string_view path) {
    return Get<engine::Widget>(path).screenRect().center();
  }
  static engine::Color ColorAt(int x, int y) { return ScreenColor(200 + x, 150 + y); }

  // Writes the pointer events of an object into `events`, as "name press", "name click", ...
  void Listen(std::string_view path) {
    auto& listener = engine::PointerListener::Of(Object(path));
    listener.onClick = [this](engine::SceneObject& it) { events.push_back(it.name() + " click"); };
    listener.onPress = [this](engine::SceneObject& it, bool pressed) {
      events.push_back(it.name() + (pressed ? " press" : " release"));
    };
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  void TearDown() override { EXPECT_THAT(LoggedErrors(), testing::IsEmpty()); }

  std::vector<std::string> events;
};

// Whether the rectangles agree to a hundredth of a unit.
inline testing::AssertionResult Near(const engine::Rect& a, const engine::Rect& b) {
  if (glm::length(a.min() - b.min()) + glm::length(a.size() - b.size()) < 0.01F)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << engine::ToString(engine::Vec4(a.min(), a.size()));
}

}  // namespace test
