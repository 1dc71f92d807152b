#include "map_editor/map_storage.h"

#include "framework/quill_tool.h"
#include "framework/user_message.h"
#include "map/map_data_manager.h"
#include "map/map_files.h"
#include "platform/base/files.h"

namespace Map {

using QuillFramework::QuillTool;

StoredMap ReadMap(const std::string& path) {
  StoredMap map{.level = LevelOfMapFile(path)};
  const std::string text = QuillTool::ReadFile(path);
  map.data =
      engine::InPlace(engine::FileNameOf(path), [&] { return MapData::AnalysisMapData(text); });
  if (map.data.UseTexture == 1 || map.data.MapID == 0) {
    map.picturePath = FindBackgroundFile(path);
    // The cells are the work; they open over an empty ground of the saved size, and the file keeps
    // asking for its picture.
    if (!map.picturePath) {
      map.picturePath = ExpectedBackgroundFile(path);
      map.pictureMissing = true;
      map.backdrop = Backdrop::Empty(map.data);
      return map;
    }
  }
  map.backdrop = Backdrop::Load(map.data, map.picturePath);
  return map;
}

SavedMap WriteMap(const MapDataManager& map, int level) {
  MapSaveData saved = map.ToMapSaveData();
  saved.UseTexture = map.BgFilePath ? 1 : 0;
  const std::string mapPath = MapFilePath(map.MapDictionary, level);
  const std::string picturePath = BackgroundFilePath(map.MapDictionary, level);

  engine::CreateFolder(map.MapDictionary);
  SavedMap result{.path = mapPath};
  bool copied = false;
  if (map.BgFilePath && !engine::FileExists(picturePath)) {
    try {
      engine::CopyFile(*map.BgFilePath, picturePath);
      copied = true;
    } catch (const std::exception& error) {
      result.pictureNotCopied = QuillFramework::UserMessage(error);
    }
  }
  try {
    QuillTool::WriteFile(saved.ToFileText(), mapPath);
  } catch (...) {
    // A copy is never replaced, so one left here would stick to the next map of this level.
    if (copied) engine::RemovePath(picturePath);
    throw;
  }
  return result;
}

}  // namespace Map
