// Where the files of one level are kept.
#pragma once

#include <optional>
#include <string>

namespace Map {

// `mapFolder` ends with a slash.
std::string MapFilePath(const std::string& mapFolder, int level);
// The copy of the background picture; it is called ".png" whatever its encoding.
std::string BackgroundFilePath(const std::string& mapFolder, int level);
// The picture of the blocked cells, which lies beside the map folder.
std::string SnapshotFilePath(int level);

// The level of a map file: its name up to the first ".". Throws when that is not an integer.
int LevelOfMapFile(const std::string& mapPath);
// The background picture that belongs to a map file, if there is one.
std::optional<std::string> FindBackgroundFile(const std::string& mapPath);
// Where that picture would be: the map file's name with ".png".
std::string ExpectedBackgroundFile(const std::string& mapPath);

}  // namespace Map
