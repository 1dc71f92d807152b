// Tells an atlas's material where the sprite on this object lies in the atlas, for shaders that
// need the sprite's own coordinates. All sprites of the atlas share that material.
#pragma once

#include "map_editor/engine_names.h"

namespace Map {

class ScaleTexcoord : public SceneComponent {
  ENGINE_CLASS(ScaleTexcoord, SceneComponent)

 private:
  void OnCreate() override;
  void OnEnable() override { Measure(); }
  void OnUpdate() override;

  engine::Rect pixelRect() const;
  void Measure();

  // Shares of the atlas's size.
  float wr = 0, hr = 0, offX = 0, offY = 0;
  Handle<Sprite> s;
};

}  // namespace Map
