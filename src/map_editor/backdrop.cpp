#include "map_editor/backdrop.h"

#include "map_editor/grid_geometry.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/gfx/texture.h"
#include "platform/scene/template.h"

namespace Map {

Backdrop Backdrop::Load(MapHeader map, const std::optional<std::string>& picturePath) {
  Backdrop backdrop;
  if (picturePath) {
    backdrop.picture = LoadPicture(*picturePath);
    map.MapWidth = backdrop.picture->width();
    map.MapHeight = backdrop.picture->height();
  } else {
    backdrop.scenery = LoadMapTemplate(map.MapID);
  }
  GridGeometry::CheckSizes(map);
  return backdrop;
}

Backdrop Backdrop::Empty(const MapHeader& map) {
  GridGeometry::CheckSizes(map);
  return {};
}

std::shared_ptr<Texture2D> LoadPicture(const std::string& path) {
  return engine::InPlace("图片无法加载", [&] {
    const engine::Bytes bytes = engine::ReadBytes(path);
    return std::make_shared<Texture2D>(Image::Decode(bytes, engine::FileNameOf(path)));
  });
}

std::shared_ptr<Template> LoadMapTemplate(int mapId) {
  const std::string path = fmt::format("mapPrefab/map_{}", mapId);
  if (auto scenery = engine::BuiltIn().Load<Template>(path)) return scenery;
  throw engine::Error("找不到地图模板 {}", path);
}

SceneObject& InstantiateBare(const Template& scenery, SceneObject& parent) {
  SceneObject& instance = scenery.Instantiate(&parent);
  instance.transform().SetLocalScale(Vec3(1));
  for (const char* name : {"obj_bgyun", "obj_titleContent", "obj_yunContent"})
    RemoveNamed(instance, name);
  return instance;
}

void RemoveNamed(SceneObject& root, std::string_view name) {
  for (SceneObject* child : root.children()) {
    if (child->name() == name) {
      child->DestroyNow();
    } else {
      RemoveNamed(*child, name);
    }
  }
}

}  // namespace Map
