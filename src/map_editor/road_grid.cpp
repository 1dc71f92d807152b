/*
 * Paints the layers of one cell by colouring its sprites. Init takes sizes from the current map
 * and clears all four sprites, after which the setters give a layer its colour and, for region and
 * area, its tag text. Later, showInfo changes the strength of layers through their alpha, while
 * showInfo_old switches whole objects on and off.
 */
#include "map_editor/road_grid.h"

#include "map/map_data_manager.h"
#include "map_editor/cell_items.h"
#include "platform/base/describe.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace Map {

ENGINE_DESCRIBE(RoadGrid) {
  ENGINE_FIELDS(regionSprite, landSprite, fixedPointSprite, regionId, areaSprite, areaId);
}

void RoadGrid::Init() {
  const MapHeader& map = MapDataManager::Instance();
  regionSprite->SetSize(ItemSize(Layer::Region, map));
  landSprite->SetSize(ItemSize(Layer::Land, map));
  fixedPointSprite->SetSize(ItemSize(Layer::FixedPoint, map));
  // The area sprite is cleared with the others, though its size is not set here.
  for (const auto& sprite : {regionSprite, landSprite, fixedPointSprite, areaSprite})
    sprite->SetColor(Color::Clear());
}

void RoadGrid::setRegionColor(Color color, int id) {
  regionSprite->SetColor(Translucent(color, kRegionAlpha));
  regionId->SetText(TagText(id));
}

void RoadGrid::setAreaColor(Color color, int id) {
  areaSprite->SetColor(Translucent(color, kTagAlpha));
  areaId->SetText(TagText(id));
}

void RoadGrid::setLandColor(Color color) { landSprite->SetColor(Translucent(color, kLandAlpha)); }

// Keeps the alpha of the given colour, unlike the other setters; showInfo later shows this layer
// with alpha 1.
void RoadGrid::setFixedPointColor(Color color) { fixedPointSprite->SetColor(color); }

void RoadGrid::showInfo(const std::array<int, 4>& showIdArr) {
  // Not 0, which would mean that the layer is not painted.
  constexpr float kFaded = 0.01F;
  const auto show = [](Sprite& sprite, int flag, float alpha) {
    sprite.SetColor(Translucent(sprite.color(), flag == 1 ? alpha : kFaded));
  };
  show(*landSprite, showIdArr[0], kLandAlpha);
  show(*regionSprite, showIdArr[1], kRegionAlpha);
  show(*fixedPointSprite, showIdArr[2], 1);
  show(*areaSprite, showIdArr[3], kTagAlpha);
}

void RoadGrid::showInfo_old(int showID) {
  if (showID < 0 || showID > 3) return;
  // A showID of 2 leaves only the region sprite active among these three. The area sprite is not
  // touched, whatever the number.
  for (int id = 1; const auto& sprite : {landSprite, regionSprite, fixedPointSprite}) {
    sprite->object().SetActive(showID == 0 || showID == id);
    ++id;
  }
}

}  // namespace Map
