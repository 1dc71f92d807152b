// Four layers of one cell in a single object (the template "mapEditor/road_grid"). The editor does
// not place it: it shows a pooled item for each painted layer instead.
#pragma once

#include <array>

#include "map_editor/engine_names.h"

namespace Map {

class RoadGrid : public SceneComponent {
  ENGINE_CLASS(RoadGrid, SceneComponent)

 public:
  // Takes the cell size of the current map, and clears every layer.
  void Init();
  void setRegionColor(Color color, int id);
  void setAreaColor(Color color, int id);
  void setLandColor(Color color);
  void setFixedPointColor(Color color);

  // Fades the painted layers whose flag is not 1. The order is land, region, fixed point, area.
  void showInfo(const std::array<int, 4>& showIdArr);
  // Of land (1), region (2) and fixed point (3), shows only that one; 0 shows all three.
  void showInfo_old(int showID);

  Handle<Sprite> regionSprite, landSprite, fixedPointSprite, areaSprite;
  Handle<Label> regionId, areaId;
};

}  // namespace Map
