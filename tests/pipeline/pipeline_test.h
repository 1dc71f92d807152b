// A 100 x 100 screen whose camera shows the world from (-5, -5) to (5, 5).
#pragma once

#include <functional>
#include <string>

#include "platform/pipeline/render_pipeline.h"
#include "platform/pipeline/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "tests/support/drawing/drawing_test.h"

namespace engine {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

class PipelineTest : public test::DrawingTest {
 protected:
  PipelineTest() : DrawingTest(100, 100) {}

  // Ten units in front of the plane z = 0, so a smaller z is nearer to the camera.
  static Camera& AddCamera(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.transform().SetPosition({0, 0, -10});
    return object.AddComponent<Camera>();
  }

  // Two units across.
  SpriteRenderer& AddSquare(Color color, Vec3 position = Vec3(0), int layer = 0) {
    SceneObject& object = SceneObject::Create("Square");
    object.SetLayer(layer);
    object.transform().SetPosition(position);
    // The sprite is 0.01 units wide by itself, and 0.01 * 200 = 2.
    object.transform().SetLocalScale(Vec3(200));
    auto& square = object.AddComponent<SpriteRenderer>();
    // The squares of a test share this one image, so changing its pivot moves them all.
    square.sprite = dot_;
    square.color = color;
    return square;
  }

  static std::shared_ptr<Material> MaterialOf(std::string_view source) {
    return std::make_shared<Material>(Shader::Parse("Test", source));
  }

  // Draws a frame and gives the colour at a world point.
  static Color Drawn(float x = 0, float y = 0) {
    test::RunFrames();
    // Ten pixels to a unit, counted from the centre: (-3, 0) is read at (20, 50). Coordinates have
    // to stay below 5, which would give pixel 100, one past the last.
    return test::ScreenColor(RoundToInt(50 + x * 10), RoundToInt(50 + y * 10));
  }

  // Like dot_, made after the DrawingTest base has been constructed.
  Camera& camera = AddCamera("Main");

 private:
  std::shared_ptr<SpriteImage> dot_ = std::make_shared<SpriteImage>(Texture2D::White());
};

}  // namespace engine
