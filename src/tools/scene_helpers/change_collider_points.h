// Helps authors with the outlines of the edge and the polygon collider on its object. An operation
// skips a collider that the object does not have.
#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace DefaultNamespace::EditorMain {

class ChangeColliderPoints : public engine::SceneComponent {
  ENGINE_CLASS(ChangeColliderPoints, engine::SceneComponent)

 public:
  // The edge's points and then the polygon's, to the clipboard.
  void CopyPoints();
  // The clipboard to both colliders, at the place in the world where it was copied.
  void PastePoints();
  // Makes the polygon an arc of an ellipse.
  void CreatePoints();
  // Drops the points before RemoveIndex, and leaves the rest on the clipboard. With both colliders
  // present, the polygon ends up with the rest of the edge followed by its own.
  void RemovePoints();

  // Where the direction `angle` meets the ellipse of that full size, in whole units.
  static engine::Vec2 GetArcPoint(engine::Vec2 lpRect, int angle);

  // The clipboard, in world coordinates.
  static inline std::vector<engine::Vec2> Points;

  int Width = 0;
  int Height = 0;
  // Degrees.
  int BeginAngle = 0;
  int EndAngle = 360;
  int AddAngle = 5;
  int RemoveIndex = 0;

 private:
  // Both take null for a missing collider.
  void AppendToClipboard(const engine::Collider* collider, size_t first = 0) const;
  void PasteOnto(engine::Collider* collider) const;
  engine::Collider* edge() const;
  engine::Collider* polygon() const;
};

}  // namespace DefaultNamespace::EditorMain
