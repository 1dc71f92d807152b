// Components that place their object's active children, in their order, rightwards and down from
// their own origin. They do so when they start and when asked to, never by themselves.
#pragma once

#include <optional>
#include <span>

#include "platform/base/math.h"
#include "platform/scene/scene_object.h"

namespace engine {

class ChildLayout : public SceneComponent {
  ENGINE_CLASS(ChildLayout, SceneComponent)

 public:
  // Children in a row; 0 puts them all in one.
  int columns = 1;

  // Children whose destruction is under way still count, but only until the frame is drawn.
  void LayOut();
  // For the frame loop, after the deferred destruction.
  static void CloseGaps();

 protected:
  void OnStart() override { LayOut(); }
  virtual void Arrange(std::span<SceneObject* const> children, std::size_t perRow) = 0;

 private:
  void PlaceChildren();

  // How many there were when it was asked to lay out in this frame.
  std::optional<int> childrenPlaced_;
};

// Puts the children's positions on a lattice of equal cells.
class GridLayout : public ChildLayout {
  ENGINE_CLASS(GridLayout, ChildLayout)

 public:
  Vec2 cellSize{200, 32};

 protected:
  void Arrange(std::span<SceneObject* const> children, std::size_t perRow) override;
};

// Makes each column as wide and each row as high as the widgets of its children need, and puts
// each child in the top left corner of its cell.
class TableLayout : public ChildLayout {
  ENGINE_CLASS(TableLayout, ChildLayout)

 public:
  // Between cells.
  Vec2 padding{0};

 protected:
  void Arrange(std::span<SceneObject* const> children, std::size_t perRow) override;
};

}  // namespace engine
