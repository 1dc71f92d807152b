// Lets renderers that the widget kit does not draw (particles, skeletons, meshes) be clipped by a
// panel. Their shaders read the values that this sets; see assets/shaders/Widgets/Clipped.shader.
#pragma once

#include <vector>

#include "platform/pipeline/camera.h"
#include "platform/pipeline/renderer.h"
#include "platform/ui/widget.h"

class WexaClip : public engine::SceneComponent {
  ENGINE_CLASS(WexaClip, engine::SceneComponent)

 public:
  // The widget whose panel clips.
  engine::Handle<engine::Widget> uiWidget;
  // Scenes set these two; nothing reads them.
  engine::Handle<engine::Camera> camera;
  engine::Handle<engine::Transform> uiRoot;

  // Collects the renderers below `child`, the deepest first.
  void FindChild(engine::SceneObject& child);
  // Gives each collected renderer "_ClipRange": the centre, width and height of the panel in the
  // world. Later moves of the panel are not followed.
  void WexaCliping();
  // Sets clip region 0 or 1 from its centre and half size `cr`, its softness and its angle in
  // degrees.
  void SetClipping(int index, engine::Vec4 cr, engine::Vec2 soft, float angle);

 protected:
  void OnStart() override;

 private:
  std::vector<engine::Handle<engine::Renderer>> _list;
};
