// What a map's cells are drawn over: a picture, or a copy of one of the game's map templates.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "map/map_data.h"
#include "map_editor/engine_names.h"

namespace Map {

// One of the three is set.
struct Backdrop {
  // Loads the picture, or without one the template of the map's id, and checks that a map of these
  // sizes can be edited over it. It changes nothing, so it can run before the current map is given
  // up. Errors are for the user.
  static Backdrop Load(MapHeader map, const std::optional<std::string>& picturePath);
  // Over a picture that is loaded already, for a new map, which takes its size.
  static Backdrop Over(MapHeader map, std::shared_ptr<Texture2D> picture);
  // Under a map that was saved: it keeps its size, and the picture is stretched to it.
  static Backdrop Beneath(const MapHeader& map, std::shared_ptr<Texture2D> picture);
  // A plain ground of the map's own size, for a map whose picture cannot be shown.
  static Backdrop Empty(const MapHeader& map);

  std::shared_ptr<Texture2D> picture;
  std::shared_ptr<Template> scenery;
  // Stretched over the map. It is not the map's picture and gives the map no size.
  std::shared_ptr<Texture2D> ground;
};

// The picture in a file. Errors name the file and say why, for the user.
Image ReadPicture(const std::string& path);
std::shared_ptr<Texture2D> LoadPicture(const std::string& path);
std::shared_ptr<Template> LoadMapTemplate(int mapId);

// A copy at scale 1, without the clouds and the title that would hide the ground.
SceneObject& InstantiateBare(const Template& scenery, SceneObject& parent);
// Destroys the objects of that name, at any depth below `root`.
void RemoveNamed(SceneObject& root, std::string_view name);

}  // namespace Map
