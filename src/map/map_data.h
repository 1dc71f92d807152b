// A whole map: in memory (MapData) and as its file holds it (MapSaveData). The game and other tools
// read these files, so the order of members and cells is part of the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "map/cell_map.h"
#include "map/grid_data.h"
#include "platform/base/object.h"
#include "platform/base/text_map.h"

namespace Map {

// What one region refreshes. Both tables are keyed by the kind's index into
// MapDataManager::RandomTouchDescribe, as text.
struct RegionData {
  ENGINE_RECORD(RegionData)

  engine::TextMap<int> RefreshCount;
  engine::TextMap<std::vector<std::string>> RefreshProbability;  // entries are "id_probability"

  bool operator==(const RegionData&) const = default;
};

// Keyed by the region's number, as text.
using RegionTables = engine::TextMap<RegionData>;

struct MapHeader {
  int UseTexture = 0;  // 1: drawn over a background picture; 0: over the template of MapID
  int MapID = 0;
  // Sizes in pixels.
  int GridWidth = 0;
  int GridHeight = 0;
  int MapWidth = 0;
  int MapHeight = 0;

  bool operator==(const MapHeader&) const = default;
};

struct MapSaveData;

struct MapData : MapHeader {
  // Reads the text of a map file. The error for a malformed one names the member or cell.
  static MapData AnalysisMapData(std::string_view mapString);
  MapSaveData ToMapSaveData() const;

  CellMap<GridData> GridDataDictionary;
  RegionTables RegionDataDictionary;
};

struct MapSaveData : MapHeader {
  ENGINE_RECORD(MapSaveData)

  // Throws for a malformed cell, and for two cells at one place.
  MapData ToMapData() const;
  // The text of the map file: compact JSON, pure ASCII.
  std::string ToFileText() const;

  std::vector<std::string> GridDataList;
  RegionTables RegionDataDictionary;
};

}  // namespace Map
