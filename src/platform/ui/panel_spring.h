// Lets a panel's content glide to a place, and a scroll view come to rest on one of its items.
#pragma once

#include "platform/ui/scroll_view.h"

namespace engine {

// Scrolls the panel on its object until the object's local position is `target`, or as near to it
// as a scroll view on the object allows.
class PanelSpring : public SceneComponent {
  ENGINE_CLASS(PanelSpring, SceneComponent)

 public:
  // Starts the panel's spring, which is added if there is none.
  static PanelSpring& Begin(Panel& panel, Vec2 target, float strength);

  Vec2 target{0};
  // The distance left shrinks by the factor e this many times a second.
  float strength = 10;
  // When the target is reached; the spring has disabled itself by then.
  std::function<void()> onFinished;

 protected:
  void OnUpdate() override;
};

// After each drag of the scroll view that it lies in, springs the nearest of its object's children
// to the middle of the view.
class CentreOnChild : public SceneComponent {
  ENGINE_CLASS(CentreOnChild, SceneComponent)

 public:
  float strength = 8;
  // When another child has been chosen, as the spring starts.
  std::function<void(SceneObject&)> onCentre;

  SceneObject* centred() const { return centred_.get(); }
  void CentreOn(SceneObject& child);
  void CentreOnNearest();

 protected:
  void OnStart() override;

 private:
  ScrollView& view() const;
  // From the middle of the view to that of a child, in the space of the view.
  Vec2 FromMiddle(const SceneObject& child) const;

  Handle<SceneObject> centred_;
};

}  // namespace engine
