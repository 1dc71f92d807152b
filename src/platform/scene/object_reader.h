// Builds scene objects from the JSON of templates and scenes (docs/scenes.md). The trees it
// returns are outside the scene.
#pragma once

#include "platform/assets/asset.h"
#include "platform/scene/scene_object.h"

namespace engine {

class ObjectReader final : private AssetContext {
 public:
  static std::unique_ptr<SceneObject> ReadTemplate(const Json& json, const std::string& defaultName,
                                                   AssetSource& source);
  // Adds a scene file's objects below `holder`, or changes those that are there already.
  static void ReadSceneObjects(const Json& objects, SceneObject& holder, AssetSource& source);

 private:
  // Fields are read last, when every object that they may refer to exists.
  struct PendingFields {
    SceneComponent* component;
    const Json* fields;
  };

  using AssetContext::AssetContext;

  std::unique_ptr<SceneObject> NewObject(const Json& json);
  void ReadObject(const Json& json, SceneObject& object);
  void ReadChildren(const Json& children, SceneObject& parent);
  void ReadComponents(const Json& components, SceneObject& object);
  void ReadPendingFields(SceneObject& root);

  Object& ResolveHandle(const std::string& reference, const TypeInfo& type) const override;
  SceneObject* FindObject(std::string_view reference) const;

  std::vector<PendingFields> pending_;
  SceneObject* root_ = nullptr;
  SceneObject* current_ = nullptr;
};

}  // namespace engine
