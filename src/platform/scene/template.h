// A tree of scene objects kept as an asset, from which copies are made. Any JSON asset file
// without a "type" is a template; docs/scenes.md describes the format.
#pragma once

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

namespace engine {

class Template final : public Asset {
  ENGINE_CLASS(Template, Asset)

 public:
  explicit Template(const AssetFile& file);
  ~Template() override;

  // The original. It is outside the scene, so its components get no events.
  SceneObject& root() const;

  // The copy keeps the template's local pose.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const {
    return root().Instantiate(parent);
  }

 private:
  void OnDestroyed() override;

  std::unique_ptr<SceneObject> root_;
};

}  // namespace engine
