#include "map_editor/map_storage.h"

#include <cerrno>
#include <filesystem>

#include "framework/user_message.h"
#include "map/map_data_manager.h"
#include "map/map_files.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/gfx/image.h"
#include "platform/gfx/texture.h"

namespace Map {

StoredMap ReadMap(const std::string& path) {
  StoredMap map{.level = LevelOfMapFile(path)};
  std::string text;
  if (!map.file.Read(path, [&](std::string_view bytes) { text = bytes; }))
    throw engine::FileError(path, "open", ENOENT);
  map.data = engine::InPlace(engine::FileNameOf(path), [&] {
    return MapData::AnalysisMapData(engine::DecodeText(engine::AsBytes(text)));
  });
  if (map.data.UseTexture != 1 && map.data.MapID != 0) {
    map.backdrop = Backdrop::Load(map.data, std::nullopt);
    return map;
  }
  const std::optional<std::string> found = FindBackgroundFile(path);
  map.picturePath = found.value_or(ExpectedBackgroundFile(path));
  std::shared_ptr<Texture2D> picture;
  // A folder in the picture's place is read for its reason. Nothing else that is no file is
  // opened, since a pipe would never answer.
  map.pictureMissing = !found && !engine::FolderExists(*map.picturePath);
  if (!map.pictureMissing) {
    try {
      picture = std::make_shared<Texture2D>(ReadPicture(*map.picturePath));
    } catch (const std::exception& error) {
      const auto* file = dynamic_cast<const engine::FileError*>(&error);
      map.pictureMissing = file && file->errorNumber() == ENOENT;
      if (!map.pictureMissing) map.pictureUnreadable = QuillFramework::UserMessage(error);
    }
  }
  // The cells are the work, and they keep the size they were saved with. Without their picture they
  // open over a ground of that size, and the file keeps asking for its picture. Only a file that
  // gives the map no size lets the picture give it one.
  if (picture && (map.data.MapWidth <= 0 || map.data.MapHeight <= 0)) {
    map.backdrop = Backdrop::Over(map.data, picture);
    map.data.MapWidth = picture->width();
    map.data.MapHeight = picture->height();
  } else {
    map.backdrop = picture ? Backdrop::Beneath(map.data, picture) : Backdrop::Empty(map.data);
  }
  return map;
}

SavedMap WriteMap(const MapDataManager& map, int level, QuillFramework::OverwriteGuard& file) {
  MapSaveData saved = map.ToMapSaveData();
  saved.UseTexture = map.BgFilePath ? 1 : 0;
  const std::string mapPath = MapFilePath(map.MapDictionary, level);
  const std::string picturePath = BackgroundFilePath(map.MapDictionary, level);

  engine::CreateFolder(map.MapDictionary);
  SavedMap result{.path = mapPath};
  bool copied = false;
  if (map.BgFilePath && !engine::FileExists(picturePath)) {
    try {
      // The copy holds the very bytes that were decoded.
      const engine::Bytes bytes = engine::ReadBytes(*map.BgFilePath);
      Image::Decode(bytes, engine::FileNameOf(*map.BgFilePath));
      engine::WriteBytes(picturePath, bytes);
      copied = true;
    } catch (const std::exception& error) {
      result.pictureNotCopied = QuillFramework::UserMessage(error);
    }
  } else if (KeepsAnotherPicture(map, level)) {
    result.pictureNotCopied =
        fmt::format("关卡 {} 已有底图 {}，保留原有的", level, engine::FileNameOf(picturePath));
  }
  try {
    file.WriteOver(mapPath, saved.ToFileText());
  } catch (...) {
    // A copy is never replaced, so one left here would stick to the next map of this level.
    if (copied) engine::RemovePath(picturePath);
    throw;
  }
  return result;
}

bool KeepsAnotherPicture(const MapDataManager& map, int level) {
  const std::string copy = BackgroundFilePath(map.MapDictionary, level);
  if (!map.BgFilePath || !engine::FileExists(copy)) return false;
  std::error_code unknown;
  if (std::filesystem::equivalent(copy, *map.BgFilePath, unknown)) return false;
  try {
    return engine::ReadBytes(copy) != engine::ReadBytes(*map.BgFilePath);
  } catch (const engine::FileError&) {
    return true;  // the map's own picture is not there to take its place
  }
}

}  // namespace Map
