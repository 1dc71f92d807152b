/*
 * Copies, pastes, trims and generates collider outlines. The first three go through one static
 * clipboard, shared by all instances: AppendToClipboard converts to world coordinates, and
 * PasteOnto converts back with the transform of the object that pastes. CreatePoints bypasses the
 * clipboard and writes straight to the polygon.
 */
#include "tools/scene_helpers/change_collider_points.h"

#include <cmath>
#include <numbers>

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace DefaultNamespace::EditorMain {

using namespace engine;

ENGINE_DESCRIBE(ChangeColliderPoints) {
  ENGINE_FIELDS(Width, Height, BeginAngle, EndAngle, AddAngle, RemoveIndex);
  type.Method("CopyPoints", &ChangeColliderPoints::CopyPoints);
  type.Method("PastePoints", &ChangeColliderPoints::PastePoints);
  type.Method("CreatePoints", &ChangeColliderPoints::CreatePoints);
  type.Method("RemovePoints", &ChangeColliderPoints::RemovePoints);
}

void ChangeColliderPoints::CopyPoints() {
  Points.clear();
  AppendToClipboard(edge());
  // Runs before the polygon is appended, so it lists the edge's points alone, while the count
  // below covers both.
  for (const Vec2& point : Points) Log(ToString(point));
  AppendToClipboard(polygon());
  if (!Points.empty()) Log("复制成功 长度{}", Points.size());
}

void ChangeColliderPoints::PastePoints() {
  PasteOnto(edge());
  PasteOnto(polygon());
}

void ChangeColliderPoints::CreatePoints() {
  if (AddAngle <= 0)
    return LogError("\"{}\": AddAngle must be above 0, not {}", object().path(), AddAngle);
  if (BeginAngle == EndAngle || !polygon()) return;
  const Vec2 size(Width, Height);
  std::vector<Vec2> arc;
  // The end is added separately, so it is met exactly even if the step would pass it: 0 to 90 by
  // 40 gives 0, 40, 80 and 90. The 64-bit counter cannot overflow near the top of int.
  for (std::int64_t angle = BeginAngle; angle < EndAngle; angle += AddAngle)
    arc.push_back(GetArcPoint(size, static_cast<int>(angle)));
  arc.push_back(GetArcPoint(size, EndAngle));
  polygon()->SetPoints(std::move(arc));
}

void ChangeColliderPoints::RemovePoints() {
  // AppendToClipboard takes the index as size_t, where a negative one would become huge.
  if (RemoveIndex < 0)
    throw Error("\"{}\": RemoveIndex cannot be {}", object().path(), RemoveIndex);
  Points.clear();
  // The clipboard is not cleared between the two. With RemoveIndex 2, an edge of 5 points keeps 3,
  // and a polygon of 4 gets those 3 plus its own last 2.
  for (Collider* collider : {edge(), polygon()}) {
    AppendToClipboard(collider, RemoveIndex);
    PasteOnto(collider);
  }
}

Vec2 ChangeColliderPoints::GetArcPoint(Vec2 lpRect, int angle) {
  const double a = lpRect.x * 0.5F;
  const double b = lpRect.y * 0.5F;
  if (a == 0 || b == 0) return Vec2(0);
  const double theta = angle * std::numbers::pi / 180;
  const double across = a * std::sin(theta);
  const double along = b * std::cos(theta);
  // For a size of 200 by 100 at 45 degrees, r is 5000 / 79.06 = 63.2, which gives the point (44,
  // 44).
  const double r = a * b / std::sqrt(across * across + along * along);
  return Vec2(TruncateToInt(r * std::cos(theta)), TruncateToInt(r * std::sin(theta)));
}

void ChangeColliderPoints::AppendToClipboard(const Collider* collider, size_t first) const {
  if (!collider) return;
  for (size_t i = first; i < collider->points().size(); ++i)
    Points.emplace_back(transform().ToWorld({collider->points()[i], 0}));
}

void ChangeColliderPoints::PasteOnto(Collider* collider) const {
  if (!collider) return;
  // Converts a copy, so that the clipboard stays in world coordinates for the next collider or
  // object.
  std::vector<Vec2> local = Points;
  for (Vec2& point : local) point = transform().ToLocal({point, 0});
  collider->SetPoints(std::move(local));
}

Collider* ChangeColliderPoints::edge() const { return object().GetComponent<EdgeCollider>(); }
Collider* ChangeColliderPoints::polygon() const { return object().GetComponent<PolygonCollider>(); }

}  // namespace DefaultNamespace::EditorMain
