/*
 * Turns the number stored for a cell into the look of its item. ShowValueOnItem gets the colour
 * for the layer from MapDataManager and passes it to that layer's setter, which writes to the
 * item's Sprite. Except for fixed points, which keep the alpha of their own colour, the setters go
 * through Translucent. An item must have a Sprite, while its label is optional.
 */
#include "map_editor/cell_items.h"

#include "map/map_data_manager.h"
#include "map_editor/puzzle_tags.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace Map {
namespace {

void SetFixedPointColor(Color color, SceneObject& item) {
  item.RequireComponent<Sprite>().SetColor(color);
}

void SetLandColor(Color color, SceneObject& item) {
  item.RequireComponent<Sprite>().SetColor(Translucent(color, kLandAlpha));
}

void SetTagColor(Color color, float alpha, int id, SceneObject& item) {
  item.RequireComponent<Sprite>().SetColor(Translucent(color, alpha));
  if (Label* label = item.GetComponentInTree<Label>(engine::Inactive::Include))
    label->SetText(TagText(id));
}

void SetRegionColor(Color color, int id, SceneObject& item) {
  SetTagColor(color, kRegionAlpha, id, item);
}

void SetAreaColor(Color color, int id, SceneObject& item) {
  SetTagColor(color, kTagAlpha, id, item);
}
// Area, treasure and puzzle items differ only in which value picks the colour, so they share one
// setter.
constexpr auto SetTreasureColor = SetAreaColor, SetPuzzleColor = SetAreaColor;

}  // namespace

float GetScale(Layer layer) {
  return layer == Layer::Land ? 0.9F : layer == Layer::FixedPoint ? 0.5F : 1;
}

Vec2 ItemSize(Layer layer, const MapHeader& map) {
  const Vec2 cell(map.GridWidth, map.GridHeight);
  switch (layer) {
    case Layer::Land:
    case Layer::Region:
      return glm::trunc(cell * GetScale(layer));
    case Layer::FixedPoint:
      return glm::trunc(cell * Vec2(GetScale(layer), 1));
    case Layer::Area:
      return {15, 25};
    default:
      return {25, 15};
  }
}

// Without the test for 0, an empty cell's transparent colour would get the layer's alpha and show
// up as a tint.
Color Translucent(Color color, float alpha) { return color.WithAlpha(color.a == 0 ? 0 : alpha); }

std::string TagText(int id) { return id == 0 ? "" : std::to_string(id); }

void ShowValueOnItem(Layer layer, int value, SceneObject& item) {
  switch (layer) {
    case Layer::Land:
      return SetLandColor(MapDataManager::GetColorByLand(value), item);
    case Layer::FixedPoint:
      return SetFixedPointColor(MapDataManager::GetColorByFixedPoint(value), item);
    case Layer::Region:
      return SetRegionColor(MapDataManager::GetColorByRegion(value), value, item);
    case Layer::Area:
      return SetAreaColor(MapDataManager::GetColorByRegion(value), value, item);
    case Layer::Treasure:
      return SetTreasureColor(MapDataManager::GetColorByRegion(value), value, item);
    case Layer::Puzzle:
      // Only the colour comes from the puzzle index; the label shows the whole tag.
      return SetPuzzleColor(MapDataManager::GetColorByRegion(PuzzleIndexOfTag(value)), value, item);
  }
}

}  // namespace Map
