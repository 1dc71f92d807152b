/*
 * Makes the ground a map is drawn over and vets the map's sizes on the way. Every maker of a
 * Backdrop runs GridGeometry::CheckSizes, which throws, so a caller that gets one back can build a
 * GridGeometry from the sizes that were checked. Load hands over to Over when there is a picture
 * path and otherwise fetches the template by map id; InstantiateBare later turns such a template
 * into objects.
 */
#include "map_editor/backdrop.h"

#include "map_editor/grid_geometry.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/gfx/texture.h"
#include "platform/scene/template.h"

namespace Map {

Backdrop Backdrop::Load(MapHeader map, const std::optional<std::string>& picturePath) {
  if (picturePath) return Over(map, LoadPicture(*picturePath));
  Backdrop backdrop{.scenery = LoadMapTemplate(map.MapID)};
  GridGeometry::CheckSizes(map);
  return backdrop;
}

// `map` is a copy, so the picture's size is only used for the check here. The caller must put the
// same size into its own header, as ReadMap does.
Backdrop Backdrop::Over(MapHeader map, std::shared_ptr<Texture2D> picture) {
  map.MapWidth = picture->width();
  map.MapHeight = picture->height();
  GridGeometry::CheckSizes(map);
  return {.picture = std::move(picture)};
}

Backdrop Backdrop::Beneath(const MapHeader& map, std::shared_ptr<Texture2D> picture) {
  GridGeometry::CheckSizes(map);
  return {.picture = std::move(picture)};
}

// One pixel is enough, because the ground is stretched over the map.
Backdrop Backdrop::Empty(const MapHeader& map) {
  GridGeometry::CheckSizes(map);
  // Lighter than the screen around the map, so that its edges and the dark grid lines show.
  return {.ground = std::make_shared<Texture2D>(Image(1, 1, {88, 98, 120, 255}))};
}

Image ReadPicture(const std::string& path) {
  return Image::Decode(engine::ReadBytes(path), engine::FileNameOf(path));
}

std::shared_ptr<Texture2D> LoadPicture(const std::string& path) {
  return engine::InPlace("图片无法加载",
                         [&] { return std::make_shared<Texture2D>(ReadPicture(path)); });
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

// `root` itself is not compared. A match is destroyed with all below it, so the search goes down
// only into children that stay.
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
