// A view of the scene. A camera looks along its object's +z axis and ignores the object's scale.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/gfx/render_texture.h"
#include "platform/pipeline/layer_mask.h"
#include "platform/scene/scene_component.h"

namespace engine {

class RendererData;

enum class CameraClear {
  Background,  ///< Colour and depth.
  Depth,       ///< The camera draws over what earlier cameras drew.
  Nothing,
};
ENGINE_ENUM(CameraClear, Background, Depth, Nothing)

class Camera : public SceneComponent {
  ENGINE_CLASS(Camera, SceneComponent)

 public:
  // The enabled cameras, lowest `order` first.
  static std::vector<Camera*> All();
  // The first of them whose object is tagged "MainCamera", or null.
  static Camera* Main();

  // Draws this camera and its stack now, enabled or not.
  void Render();

  // The size of `target`, or of the screen without one.
  int pixelWidth() const;
  int pixelHeight() const;
  Vec2 pixelSize() const { return Vec2(pixelWidth(), pixelHeight()); }

  Mat4 cameraToWorld() const;
  Mat4 worldToCamera() const;
  // Never jittered, and the same for the screen and for textures: both start at the bottom left.
  Mat4 projection() const;
  Mat4 viewProjection() const { return projection() * worldToCamera(); }

  // A screen point is in pixels from the bottom left; its z is the distance in front of the
  // camera.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;

  bool orthographic = true;
  // Half the height of an orthographic view, in world units.
  float orthographicSize = 5;
  // The vertical angle of a perspective view.
  float fieldOfView = 60;
  float nearPlane = 0.3F;
  float farPlane = 1000;

  CameraClear clear = CameraClear::Background;
  Color background = Color::Black();
  // The layers whose renderers and lights it sees.
  LayerMask layers = LayerMask::All();
  LayerMask volumeLayers = LayerMask::All();
  bool postProcessing = false;

  float order = 0;
  // Drawn after this camera, in list order, into the same target. They keep its colours, and are
  // not drawn a second time by themselves.
  std::vector<Handle<Camera>> stack;
  // An overlay is drawn only as part of a stack.
  bool overlay = false;

  // Null for the screen.
  std::shared_ptr<RenderTexture> target;
  // Null for the pipeline asset's.
  std::shared_ptr<RendererData> rendererData;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the width and height of what is in view at this distance.
  Vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
