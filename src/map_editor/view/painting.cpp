// What a press or a drag on the map does with the current tool, and clearing whole layers.
#include "map_editor/panels/fixed_point_node.h"
#include "map_editor/view/map_editor_view.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/widget_input.h"

namespace Map {

// Goes from the screen to pixels of the map, then to a cell. The cell may lie outside the map, so
// callers look it up before using it.
CellKey MapEditorView::getCurrentClickedRoadPos() const {
  const Vec2 pixel = bgTexture->ScreenToLocal(engine::WidgetInput::pointerPosition());
  return geometry().getWorldPointByPixel(pixel);
}

void MapEditorView::OnGridSelect(bool press) {
  if (!hasMap()) return;
  const CellKey key = getCurrentClickedRoadPos();
  GridData* cell = map().GridDataDictionary.Find(key);
  if (!cell) return;

  for (const LayerParts& parts : AllLayers()) {
    // The open panel stands for the current tool. At most one layer's panel is open, so a press
    // changes one layer.
    if (!(this->*parts.panel)->activeItself()) continue;
    if (parts.currentTag) {
      Paint(*cell, parts.layer, this->*parts.currentTag);
    } else {
      SelectFixedPoint(key);
    }
  }
  // A release passes false. Painting the same value again does no harm, but a way point would be
  // added a second time.
  if (press && GenerateLinePrefab->activeItself())
    MsgManager::Instance().Send(MsgName::AddPoint, key);
}

// Changes the item and the record together, so that the picture matches the data. The value 0
// erases.
void MapEditorView::Paint(GridData& cell, Layer layer, int value) {
  ShowValueOnItem(layer, value, GetGridItem(cell.cell(), layer));
  cell.*PartsOf(layer).value = value;
}

// Records outside the lattice have no items; what the user cannot see is left alone.
void MapEditorView::ClearLayer(Layer layer) {
  // Paint asks GetGridItem for keys that are already in this dictionary, so nothing is added to it
  // during the loop.
  for (const auto& [key, item] : this->*PartsOf(layer).items)
    Paint(map().GridDataDictionary.At(key), layer, 0);
}

void MapEditorView::SelectFixedPoint(CellKey key) {
  currentFixedPointKey = key;
  fixedPointContent->RequireComponent<FixedPointNode>().InitData(key);
  const Transform& item = GetGridItem(key, Layer::FixedPoint).transform();
  blinkSprite->transform().SetLocalPosition(item.localPosition());
}

// Changes only the picture; the record is left to the panel.
void MapEditorView::OnFixedPointSelect(int tag) {
  ShowValueOnItem(Layer::FixedPoint, tag, GetGridItem(currentFixedPointKey, Layer::FixedPoint));
}

void MapEditorView::OnFixedPointClear(CellKey key) {
  ShowValueOnItem(Layer::FixedPoint, 0, GetGridItem(key, Layer::FixedPoint));
}

}  // namespace Map
