/*
 * Converts a map between JSON text and the dictionary of cells, with MapSaveData as the stage
 * between. Loading goes through ReadFileText and then ToMapData, which parses each cell string;
 * saving goes through ToMapSaveData and then ToFileText.
 */
#include "map/map_data.h"

#include "platform/base/describe.h"

namespace Map {
namespace {

MapSaveData ReadFileText(std::string_view text) {
  const engine::Json json = engine::Json::Parse(text);
  if (!json.IsObject()) json.ThrowExpected("a map");
  return engine::FromJson<MapSaveData>(json);
}

}  // namespace

ENGINE_DESCRIBE(RegionData) { ENGINE_FIELDS(RefreshCount, RefreshProbability); }

ENGINE_DESCRIBE(MapSaveData) {
  ENGINE_FIELDS(UseTexture, MapID, GridWidth, GridHeight, MapWidth, MapHeight, GridDataList,
                RegionDataDictionary);
}

MapData MapData::AnalysisMapData(std::string_view mapString) {
  return ReadFileText(mapString).ToMapData();
}

MapSaveData MapData::ToMapSaveData() const {
  MapSaveData saved{*this, {}, RegionDataDictionary};
  saved.GridDataList.reserve(GridDataDictionary.size());
  for (const auto& [key, cell] : GridDataDictionary) saved.GridDataList.push_back(cell.ToString());
  return saved;
}

MapData MapSaveData::ToMapData() const {
  MapData map{*this, {}, RegionDataDictionary};
  CellMap<GridData>& cells = map.GridDataDictionary;
  cells.Reserve(GridDataList.size());
  try {
    for (const std::string& text : GridDataList) {
      GridData cell(text);
      // The key is copied out first, because the next line moves from the cell.
      const CellKey key = cell.cell();
      cells.Add(key, std::move(cell));
    }
  } catch (engine::Error& error) {
    // Each pass adds one cell or throws, so the size is the index of the failing entry: after two
    // good cells the error names GridDataList[2].
    error.AddPlace(fmt::format("GridDataList[{}]", cells.size()));
    throw;
  }
  return map;
}

std::string MapSaveData::ToFileText() const { return engine::ToJson(*this).Dump(); }

}  // namespace Map
