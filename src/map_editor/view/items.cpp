// The view's cell items: making them for a map's cells, and parking them again.
#include <algorithm>

#include "map_editor/view/map_editor_view.h"
#include "platform/base/log.h"
#include "platform/gfx/texture.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"

namespace Map {
namespace {

// A recycled item's depth keeps growing; this keeps it behind the items' labels.
constexpr int64_t kMaxItemDepth = 999'999;

}  // namespace

// Expects MapDataManager to hold the new map already, and starts it at zoom 1. Items are made here
// only for values other than 0; another cell gets its item when GetGridItem is first asked for it.
void MapEditorView::InitMap() {
  ShowBtn(true);
  blinkSprite->SetSize(Vec2(map().GridWidth, map().GridHeight));
  bgTexture->SetSize(Vec2(map().MapWidth, map().MapHeight));
  engine::Log("MapHeight: {}", map().MapHeight);
  engine::Log("GridHeight: {}", map().GridHeight);
  FitGridLines();
  bgTextureScale = 1;
  horizontalScrollBar->SetValue(0);
  verticalScrollBar->SetValue(1);
  UpdatePosition();

  engine::Log("Row: {}", geometry().lastRow());
  engine::Log("Col: {}", geometry().lastColumnPair());
  CellMap<GridData>& cells = map().GridDataDictionary;
  for (const CellKey key : geometry().Cells()) {
    // TryAdd succeeds only where the map had no record, and a fresh record has nothing to show.
    // Records that were there before are drawn layer by layer.
    if (cells.TryAdd(key, GridData(key))) continue;
    const GridData& cell = cells.At(key);
    for (const LayerParts& parts : AllLayers()) {
      if (const int value = cell.*parts.value)
        ShowValueOnItem(parts.layer, value, GetGridItem(key, parts.layer));
    }
  }
}

// A cell has at most one item in a layer: a known one is returned untouched, and a new one is
// entered in the layer's dictionary before it is handed out.
SceneObject& MapEditorView::GetGridItem(CellKey cell, Layer layer) {
  if (const auto* known = (this->*PartsOf(layer).items).Find(cell)) return **known;

  SceneObject& item = GetPrefabByType(layer);
  item.SetName(cell.ToString());
  item.transform().SetLocalPosition(Vec3(geometry().getCenterPointByWordPoint(cell), 0));
  Sprite& sprite = item.RequireComponent<Sprite>();
  sprite.SetSize(ItemSize(layer, map()));
  sprite.SetColor(Color::Clear());
  // The sum is taken in 64 bits, so that it cannot overflow before the clamp. An item parked at
  // depth 10 and reused for cell (3, 4) goes to 17.
  const int64_t depth = int64_t{sprite.depth()} + cell.x + cell.y;
  sprite.SetDepth(static_cast<int>(std::clamp(depth, -kMaxItemDepth, kMaxItemDepth)));
  item.SetParent(&GetItemParentByType(layer), engine::KeepPose::Local);

  engine::Log("GetGridItem 新建---key：{}, Type:{}", item.name(), static_cast<int>(layer));
  AddToItemDic(cell, item, layer);
  return item;
}

SceneObject& MapEditorView::GetPrefabByType(Layer layer) {
  const LayerParts& parts = PartsOf(layer);
  return pools_.GetPoolItem(parts.poolKey, *(this->*parts.original), *PoolParent, Vec3(0));
}

void MapEditorView::AddToItemDic(CellKey key, SceneObject& item, Layer layer) {
  (this->*PartsOf(layer).items).Add(key, item);
}

void MapEditorView::ClearChildsByKey(SceneObject& parent, const std::string& key) {
  if (parent.childCount() > 0) engine::LogError("key:{}, 删除数量：{}", key, parent.childCount());
  for (SceneObject* item : parent.children()) pools_.RemovePoolItem(key, *item, *PoolParent);
}

// The dictionaries must be emptied along with the parents, or GetGridItem would go on returning
// parked items, which the pool may hand out again for other cells.
void MapEditorView::ClearAllItems() {
  for (const LayerParts& parts : AllLayers()) {
    (this->*parts.items).Clear();
    ClearChildsByKey(GetItemParentByType(parts.layer), parts.poolKey);
  }
}

}  // namespace Map
