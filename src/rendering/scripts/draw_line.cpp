/*
 * Collects pointer positions during a drag and, once the drag ends, searches that line for two
 * segments that cross. A segment goes by the index of its end point, so segment k runs from point
 * k - 1 to point k, in the search as in the drawing. A new drag drops the points and the crossing
 * of the last one.
 */
#include "rendering/scripts/draw_line.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/ui/debug_draw.h"
#include "platform/ui/widget_input.h"

using namespace engine;

ENGINE_DESCRIBE(DrawLine) { ENGINE_FIELDS(rectTf, focus, posList, crossPosList, index); }

bool DrawLine::Test(const std::vector<Vec3>& points, std::vector<int>& result) {
  result.clear();
  const int count = static_cast<int>(points.size());
  for (int k = 1; k < count; ++k) {
    // The next segment shares a point with this one, so it always touches.
    for (int m = k + 2; m < count; ++m) {
      if (!IsIntersect(points[k - 1], points[k], points[m - 1], points[m])) continue;
      result = {k, m};
      return true;
    }
  }
  return false;
}

bool DrawLine::IsIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
  const auto before = [](Vec2 high, Vec2 low) { return high.x < low.x || high.y < low.y; };
  if (before(glm::max(p1, p2), glm::min(q1, q2)) || before(glm::max(q1, q2), glm::min(p1, p2)))
    return false;
  // Swapping the last two arguments flips the sign, so a product is at least 0 when the ends of
  // one segment lie on opposite sides of the other's line, or on it. Segments on one line give 0
  // throughout: only the box check above keeps (0,0)-(1,0) and (2,0)-(3,0) apart.
  return VectorCross(p1, p2, q1) * VectorCross(p1, q2, p2) >= 0 &&
         VectorCross(q1, q2, p1) * VectorCross(q1, p2, q2) >= 0;
}

float DrawLine::VectorCross(Vec2 p1, Vec2 p2, Vec2 p3) {
  return (p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x);
}

bool DrawLine::pointInPolygon(Vec2 point, const std::vector<Vec2>& lines) {
  bool inside = false;
  for (size_t k = 1; k < lines.size(); ++k) {
    const Vec2 from = lines[k - 1];
    const Vec2 to = lines[k];
    // The strict bounds also skip vertical edges, which would divide by zero below.
    if (point.x <= std::min(from.x, to.x) || point.x >= std::max(from.x, to.x)) continue;
    // Counts the edges above the point; an odd number means inside. In a square from (0,0) to
    // (4,4), the point (1,1) has just the top edge above it.
    if (point.y < (to.y - from.y) / (to.x - from.x) * (point.x - from.x) + from.y) inside = !inside;
  }
  return inside;
}

void DrawLine::OnCreate() { rectTf = object().GetComponent<Widget>(); }

void DrawLine::OnUpdate() {
  ImmediateGui::ShowLabel("Mouse Position:" + ToString(Vec3(WidgetInput::pointerPosition(), 0)));
  if (Gizmos::shown()) DrawGizmos();
}

void DrawLine::OnDragStart(const PointerEvent& event) {
  Log("DragStart:{}", ToString(event.position));
  posList.clear();
  crossPosList.clear();
  index = 0;
}

void DrawLine::OnDrag(const PointerEvent& event) {
  if (index <= 0) posList.emplace_back(event.position, 0);
}

void DrawLine::OnDragEnd(const PointerEvent& /*event*/) {
  if (Test(posList, crossPosList)) Log("done");
}

void DrawLine::DrawGizmos() const {
  const int count = static_cast<int>(posList.size());
  const auto segment = [&](int end, Color color) {
    // The lists are public fields, so an index is checked before it picks points.
    if (end > 0 && end < count) Gizmos::Line(posList[end - 1], posList[end], color);
  };
  for (int end = 1; end < count; ++end) segment(end, Color::White());
  for (const int end : crossPosList) segment(end, {1, 0, 0, 1});
  if (crossPosList.size() != 2) return;
  const auto [first, last] = std::minmax(crossPosList[0], crossPosList[1]);
  // A crossing of {2, 5} gives segments 2, 3 and 4 here.
  for (int end = std::max(first, 1); end < std::min(last, count); ++end) segment(end, {0, 0, 1, 1});
}
