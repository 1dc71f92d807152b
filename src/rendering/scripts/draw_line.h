// A developer's aid: records the line that is dragged over its widget, finds where it first crosses
// itself, and shows both as gizmo lines in screen coordinates.
#pragma once

#include <vector>

#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"

class DrawLine : public engine::PointerHandler {
  ENGINE_CLASS(DrawLine, engine::PointerHandler)

 public:
  // Whether the line crosses itself. `result` then holds the first two segments that cross, each
  // as the index of its end point; otherwise it is empty.
  static bool Test(const std::vector<engine::Vec3>& points, std::vector<int>& result);
  // Touching counts.
  static bool IsIntersect(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 q1, engine::Vec2 q2);
  // Positive when the way from p1 to p2 turns left towards p3.
  static float VectorCross(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
  // The outline is not closed for you: repeat its first point at the end.
  static bool pointInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& lines);

  engine::Handle<engine::Widget> rectTf;
  bool focus = true;
  std::vector<engine::Vec3> posList;
  std::vector<int> crossPosList;
  int index = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnFocusChanged(bool focused) override { focus = focused; }
  void OnDragStart(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnDragEnd(const engine::PointerEvent& event) override;
  void DrawGizmos() const;
};
