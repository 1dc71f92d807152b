// Zooming and scrolling the map, the pointer read-out and the grid lines.
#include <algorithm>

#include "map_editor/view/map_editor_view.h"
#include "platform/system/input.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/widget_input.h"

namespace Map {
namespace {

constexpr float kZoomStep = 0.05F;
constexpr float kGridLineCellHeight = 32;  // at scale 1

bool IsPointerOverList() {
  const SceneObject* hovered = engine::WidgetInput::hovered();
  return hovered && hovered->GetComponentAbove<ScrollView>();
}

// Some of the track stays free, because the bar also moves a map that is smaller than its area.
float ThumbShare(float area, float map) { return map > area ? std::min(area / map, 0.9F) : 0.9F; }

}  // namespace

void MapEditorView::OnUpdate() {
  const float wheel = engine::Input::wheel();
  if (wheel == 0 || IsPointerOverList()) return;
  if (wheel > 0) {
    OnEnlargeClicked();
  } else {
    OnNarrowClicked();
  }
}

void MapEditorView::OnEnlargeClicked() {
  if (bgTextureScale < bgTextureMaxScale) bgTextureScale += kZoomStep;
  UpdatePosition();
}

void MapEditorView::OnNarrowClicked() {
  if (bgTextureScale > bgTextureMinScale) bgTextureScale -= kZoomStep;
  UpdatePosition();
}

void MapEditorView::UpdatePosition() {
  const Vec2 share(horizontalScrollBar->value(), 1 - verticalScrollBar->value());
  PlaceContent(share * (mapContent->size() - bgTextureScale * bgTexture->size()));
}

void MapEditorView::PlaceContent(Vec2 position) {
  for (const Handle<SceneObject>& content : {posScaleContent, mapBase}) {
    content->transform().SetLocalScale(Vec3(bgTextureScale, bgTextureScale, 1));
    content->transform().SetLocalPosition(Vec3(position, 0));
  }
  const Vec2 shown = bgTextureScale * bgTexture->size();
  horizontalScrollBar->SetThumbShare(ThumbShare(mapContent->width(), shown.x));
  verticalScrollBar->SetThumbShare(ThumbShare(mapContent->height(), shown.y));
}

void MapEditorView::OnMouseMove() {
  if (!hasMap()) return;
  const CellKey cell = getCurrentClickedRoadPos();
  const Vec2 centre = geometry().getCenterPointByWordPoint(cell);
  const GridPoint grid = geometry().getGridPointByCenterPoint(centre);
  posLabel->SetText(fmt::format("世界位置：{},{}\n中心位置：{},{}\n方格位置：{},{}", cell.x, cell.y,
                                engine::TruncateToInt(centre.x), engine::TruncateToInt(centre.y),
                                grid.col, grid.row));
}

void MapEditorView::showGrid() {
  gridLine->object().SetActive(!gridLine->object().activeInScene());
}

// The lines' shader draws one diamond for each unit of the texture coordinates, so they follow the
// cells even when a cell is not exactly twice as wide as high.
void MapEditorView::FitGridLines() {
  const Vec2 cell(map().GridWidth, map().GridHeight);
  const float scale = cell.y / kGridLineCellHeight;
  gridLine->transform().SetLocalScale(Vec3(scale));
  gridLine->SetSize(bgTexture->size() / scale);
  gridLine->SetUvRect(engine::Rect::Between(Vec2(0), bgTexture->size() / cell));
}

}  // namespace Map
