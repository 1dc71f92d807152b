/*
 * Places an object's active children in rows, and again later in the frame if their number has
 * changed. LayOut places them at once and notes the child count, which CloseGaps compares with the
 * present one in the layout phase. The base class chooses the children and the row length, and
 * Arrange in the subclasses turns them into positions.
 */
#include "platform/ui/layouts.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/scene/loop.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

// The layouts that have been asked to lay out in this frame.
std::vector<Handle<ChildLayout>> laidOut;

const FrameSystem kCloseGaps(Phase::Layout, ChildLayout::CloseGaps);

void MoveTo(SceneObject& object, Vec2 position) {
  const Vec3 present = object.transform().localPosition();
  if (Vec2(present) != position) object.transform().SetLocalPosition({position, present.z});
}

// Around the object's widgets, measured from its position in its parent's space.
Rect Extent(const SceneObject& object) {
  Affine toParent = RelativeTransform(object, object.parent());
  toParent.origin = Vec2(0);
  return toParent.Bounds(WidgetBounds(object).value_or(Rect()));
}

}  // namespace

ENGINE_DESCRIBE(ChildLayout) { ENGINE_FIELDS(columns); }
ENGINE_DESCRIBE(GridLayout) { ENGINE_FIELDS(cellSize); }
ENGINE_DESCRIBE(TableLayout) { ENGINE_FIELDS(padding); }

void ChildLayout::LayOut() {
  // An optional that holds 0 counts as set, so even a childless layout is listed once a frame;
  // further calls only renew the count.
  if (!std::exchange(childrenPlaced_, object().childCount())) laidOut.push_back(this);
  PlaceChildren();
}

void ChildLayout::CloseGaps() {
  for (const Handle<ChildLayout>& layout : std::exchange(laidOut, {})) {
    if (layout &&
        std::exchange(layout->childrenPlaced_, std::nullopt) != layout->object().childCount())
      layout->PlaceChildren();
  }
}

void ChildLayout::PlaceChildren() {
  std::vector<SceneObject*> children = object().children();
  std::erase_if(children, [](const SceneObject* child) { return !child->activeItself(); });
  // Arrange divides by perRow, so an empty list must stop here.
  if (!children.empty())
    Arrange(children,
            columns > 0 ? std::min<std::size_t>(columns, children.size()) : children.size());
}

void GridLayout::Arrange(std::span<SceneObject* const> children, std::size_t perRow) {
  // With three in a row and cells of 200 by 32, child 5 goes to (400, -32).
  for (std::size_t i = 0; i < children.size(); ++i)
    MoveTo(*children[i], Vec2(i % perRow, i / perRow) * Vec2(cellSize.x, -cellSize.y));
}

void TableLayout::Arrange(std::span<SceneObject* const> children, std::size_t perRow) {
  std::vector<Rect> extents;
  std::vector<float> widths(perRow);
  for (std::size_t i = 0; i < children.size(); ++i) {
    extents.push_back(Extent(*children[i]));
    widths[i % perRow] = std::max(widths[i % perRow], extents[i].width);
  }
  Vec2 corner(0);
  float rowHeight = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i > 0 && i % perRow == 0)
      corner = {0, corner.y - std::exchange(rowHeight, 0.0F) - padding.y};
    // Subtracting the left and top edges puts the widgets' corner, not the object's origin, on the
    // cell's corner.
    MoveTo(*children[i], corner - Vec2(extents[i].x, extents[i].max().y));
    corner.x += widths[i % perRow] + padding.x;
    rowHeight = std::max(rowHeight, extents[i].height);
  }
}

}  // namespace engine
