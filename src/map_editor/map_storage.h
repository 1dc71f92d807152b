// Reading and writing a level's files for the editor. Both either succeed whole or throw, and
// neither touches the editing state.
#pragma once

#include <optional>
#include <string>

#include "framework/overwrite_guard.h"
#include "map_editor/backdrop.h"

namespace Map {

class MapDataManager;

struct StoredMap {
  int level = 0;
  MapData data;
  // Knows what the file held, so that a save can tell when another program has changed it since.
  QuillFramework::OverwriteGuard file;
  // Where the picture is, or would be when it is missing.
  std::optional<std::string> picturePath;
  // When the picture is missing or cannot be read, the map is shown over a plain ground.
  bool pictureMissing = false;
  std::string pictureUnreadable;  // why, for the user
  Backdrop backdrop;
};

StoredMap ReadMap(const std::string& path);

struct SavedMap {
  std::string path;
  std::string pictureNotCopied;  // why, for the user; empty when it was copied or not needed
};

// Writes the map file of `level` over whatever is there, through `file`, and a copy of the picture
// unless the level has one already. Only a picture that can be shown is copied, and one that is not
// does not stop the map's own file.
SavedMap WriteMap(const MapDataManager& map, int level, QuillFramework::OverwriteGuard& file);

// Whether a save under `level` keeps a picture copy there that is not a copy of the map's picture.
bool KeepsAnotherPicture(const MapDataManager& map, int level);

}  // namespace Map
