// Reading and writing a level's files for the editor. Both either succeed whole or throw, and
// neither touches the editing state.
#pragma once

#include <optional>
#include <string>

#include "map_editor/backdrop.h"

namespace Map {

class MapDataManager;

struct StoredMap {
  int level = 0;
  MapData data;
  std::optional<std::string> picturePath;
  Backdrop backdrop;
};

StoredMap ReadMap(const std::string& path);

// Writes the map file of `level`, and a copy of the picture unless the level has one already.
// Returns the map file's path.
std::string WriteMap(const MapDataManager& map, int level);

}  // namespace Map
