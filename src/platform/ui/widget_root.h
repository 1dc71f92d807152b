// The top of a screen of widgets: scales it to the window and has a camera draw it.
#pragma once

#include <span>

#include "platform/base/enum_names.h"
#include "platform/ui/panel.h"

namespace engine {

class Camera;

enum class Scaling {
  Pixels,       ///< A unit is a pixel.
  FixedHeight,  ///< The screen is designSize.y units high.
  Fit,          ///< All of designSize shows, as large as possible.
};
ENGINE_ENUM(Scaling, Pixels, FixedHeight, Fit)

// A panel whose rectangle is the screen. It sets its object's scale to 2 / heightInUnits(), so that
// it fills an orthographic camera of size 1 at the same place.
class WidgetRoot : public Panel {
  ENGINE_CLASS(WidgetRoot, Panel)

 public:
  // The enabled roots, oldest first.
  static std::span<WidgetRoot* const> all();
  // The root on or above `object`. Throws when there is none.
  static WidgetRoot& Above(const SceneObject& object);

  Scaling scaling = Scaling::Fit;
  Vec2 designSize{1280, 720};
  // The one camera that draws these widgets; it has to see the root's layer. If none is set, the
  // root makes itself one that draws over the other cameras.
  Handle<Camera> camera;

  // The height of the screen in units.
  float heightInUnits() const;
  float unitsPerPixel() const;

  // From the root's own space to the pixels of the window, or of the camera's target.
  Affine ToPixels() const;
  // The frontmost widget at `pixel` that `accept` agrees to. What is clipped away, or in a panel
  // with alpha 0, is not offered.
  Widget* WidgetAt(Vec2 pixel, const std::function<bool(Widget&)>& accept);
  // Follows the window's size. The kit calls it at the start of each frame.
  void FitToWindow();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSubtreeChanged(SceneObject& changed) override { NoteMovedBelow(changed); }
  bool nests() const override { return false; }

 private:
  friend class WidgetRenderer;

  void AddOverlayCamera();
  void Collect(std::vector<DrawItem>& items);
  View WholeView() const;
};

// A root whose units are pixels unless `scaling` says otherwise. Its size() is the canvas's size.
class Canvas : public WidgetRoot {
  ENGINE_CLASS(Canvas, WidgetRoot)

 public:
  Canvas() { scaling = Scaling::Pixels; }
};

}  // namespace engine
