/*
 * Builds the paths of a level's files, and works back from a map file's path to its level and
 * background picture. Only FindBackgroundFile looks at the disk; the other functions work on the
 * text of the path.
 */
#include "map/map_files.h"

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace Map {
namespace {

// Without a slash the search gives npos, and adding 1 wraps it to 0, so the whole path is the
// name.
size_t NameOffset(const std::string& path) { return path.find_last_of("/\\") + 1; }

std::string WithoutExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  // A dot before the name belongs to a folder: "a.b/7" is returned unchanged.
  return dot != path.npos && dot >= NameOffset(path) ? path.substr(0, dot) : path;
}

}  // namespace

std::string MapFilePath(const std::string& mapFolder, int level) {
  return fmt::format("{}{}.json", mapFolder, level);
}

std::string BackgroundFilePath(const std::string& mapFolder, int level) {
  return fmt::format("{}{}.png", mapFolder, level);
}

std::string SnapshotFilePath(int level) {
  return fmt::format("{}/{}_Grid.png", engine::Application::persistentFolder, level);
}

int LevelOfMapFile(const std::string& mapPath) {
  const std::string name = mapPath.substr(NameOffset(mapPath));
  if (const std::optional<int> level = engine::ParseInt(name.substr(0, name.find('.'))))
    return *level;
  throw engine::Error("文件名 {} 不是关卡号", name);
}

std::optional<std::string> FindBackgroundFile(const std::string& mapPath) {
  // Replacing every "json" also finds pictures kept in a folder "png" beside a folder "json".
  const std::string stem = WithoutExtension(mapPath);
  for (const std::string& path :
       {engine::ReplaceAll(mapPath, "json", "png"), engine::ReplaceAll(mapPath, "json", "jpg"),
        stem + ".png", stem + ".jpg"}) {
    // Replacing changes nothing in a path without "json", and the map file itself would then be
    // taken for its picture.
    if (path != mapPath && engine::FileExists(path)) return path;
  }
  return std::nullopt;
}

std::string ExpectedBackgroundFile(const std::string& mapPath) {
  return WithoutExtension(mapPath) + ".png";
}

}  // namespace Map
