// The base of components that rewrite the vertices of the widget on their object.
#pragma once

#include <span>

#include "platform/gfx/mesh.h"
#include "platform/ui/widget.h"

namespace engine {

class MeshEffect : public SceneComponent {
  ENGINE_CLASS(MeshEffect, SceneComponent)

 public:
  // Runs whenever the widget is built while the effect is enabled. The vertices are in the
  // widget's own space, four to a quad, and carry its colour.
  virtual void Modify(std::span<Vertex> vertices) = 0;

  // Has the widget built again, after a setting of the effect has changed.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<Widget> widget_;
};

}  // namespace engine
