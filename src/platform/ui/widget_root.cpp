/*
 * Makes a panel the top of a widget tree that fills the window. OnCreate makes sure of a camera
 * and a WidgetRenderer, through which the pipeline asks for the draw items. FitToWindow sets the
 * size in units and the scale that goes with it. Drawing and picking both start from WholeView, so
 * the pointer hits widgets where they appear. Enabled roots stand in one shared list, which the
 * input code walks.
 */
#include "platform/ui/widget_root.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/renderer.h"
#include "platform/scene/loop.h"
#include "platform/system/window.h"
#include "platform/ui/text/font.h"

namespace engine {
namespace {

// A root's own camera sees this layer alone, so that it does not draw the scene a second time.
constexpr int kOverlayLayer = SceneObject::kLayerCount - 1;
constexpr float kOverlayOrder = 100;

std::vector<WidgetRoot*>& Roots() {
  // Never destroyed: roots may still be disabled while the process ends.
  static auto& roots = *new std::vector<WidgetRoot*>;
  return roots;
}

const FrameSystem kTrimGlyphs(Phase::Layout, [] {
  if (!Roots().empty()) Font::Get().TrimTexture();
});

}  // namespace

// How the pipeline comes to draw a root's panels.
class WidgetRenderer : public Renderer {
  ENGINE_CLASS(WidgetRenderer, Renderer)

 public:
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override {
    // The renderer sits on the root's object or on that of its overlay camera, so the root is
    // looked up from here.
    WidgetRoot* root = object().GetComponentAbove<WidgetRoot>();
    if (root && root->running() && root->camera == &camera) root->Collect(items);
  }
};

ENGINE_DESCRIBE(WidgetRenderer) {}
ENGINE_DESCRIBE(WidgetRoot) { ENGINE_FIELDS(scaling, designSize, camera); }
ENGINE_DESCRIBE(Canvas) {}

// The span looks into the live list, so a caller that may enable or disable roots on its way must
// copy it first.
std::span<WidgetRoot* const> WidgetRoot::all() { return Roots(); }

WidgetRoot& WidgetRoot::Above(const SceneObject& object) {
  WidgetRoot* root = object.GetComponentAbove<WidgetRoot>();
  if (!root) throw Error("\"{}\" is not below a WidgetRoot", object.path());
  return *root;
}

float WidgetRoot::unitsPerPixel() const {
  // The lower limit of 1 keeps a design size of zero from giving zero units.
  const Vec2 ratio = glm::max(designSize, 1.0F) / Window::size();
  if (scaling == Scaling::Pixels) return 1;
  // For a design of 1920 by 1080 in a window of 1280 by 1080 the ratios are 1.5 and 1. FixedHeight
  // takes 1; otherwise the larger one makes the root 1920 by 1620 units, so the whole design fits.
  return scaling == Scaling::FixedHeight ? ratio.y : std::max(ratio.x, ratio.y);
}

float WidgetRoot::heightInUnits() const { return Window::size().y * unitsPerPixel(); }

void WidgetRoot::FitToWindow() {
  SetSize(Window::size() * unitsPerPixel());
  // A root below another one must not take on that one's scale as well.
  const float inherited = object().parent() ? transform().parent()->worldScale().y : 1;
  // The root ends up 2 world units high, just what an orthographic size of 1 shows. An inherited
  // scale of 0 counts as 1 to avoid dividing by it.
  const Vec3 scale(2 / heightInUnits() / (inherited != 0 ? inherited : 1));
  if (scale != transform().localScale()) transform().SetLocalScale(scale);
}

void WidgetRoot::OnCreate() {
  Panel::OnCreate();
  if (!camera) AddOverlayCamera();
  // The overlay camera sees its own layer alone, so the renderer must be on the camera's object,
  // whatever layer the root is on.
  const bool ownCamera = camera->object().layer() == kOverlayLayer;
  (ownCamera ? camera->object() : object()).GetOrAddComponent<WidgetRenderer>();
  FitToWindow();
  // SetSize passes nothing down before the root runs, so the widgets below are placed here.
  PlaceBelow(object());
  WatchSubtree();
}

void WidgetRoot::AddOverlayCamera() {
  SceneObject& holder = SceneObject::Create("Overlay camera", &object());
  holder.SetLayer(kOverlayLayer);
  camera = holder.AddComponent<Camera>([](Camera& overlay) {
    overlay.orthographicSize = 1;
    overlay.nearPlane = -10;
    overlay.farPlane = 10;
    overlay.clear = CameraClear::Depth;
    overlay.layers = LayerMask::Of(kOverlayLayer);
    overlay.volumeLayers = {};
    overlay.order = kOverlayOrder;
  });
}

void WidgetRoot::OnEnable() {
  // The window may have changed while the root was off the list, and Panel::OnEnable should find
  // the current size.
  FitToWindow();
  Panel::OnEnable();
  Roots().push_back(this);
}

void WidgetRoot::OnDisable() {
  std::erase(Roots(), this);
  Panel::OnDisable();
}

Affine WidgetRoot::ToPixels() const {
  const Vec2 half = camera->pixelSize() / 2.0F;
  // Clip space runs from -1 to 1, so at a width of 1920 these become 0 and 1920, and 0 becomes
  // 960.
  return Affine{{half.x, 0}, {0, half.y}, half} *
         Affine::From(camera->viewProjection() * transform().localToWorld());
}

Panel::View WidgetRoot::WholeView() const {
  return {ToPixels(), Rect::Between(Vec2(0), camera->pixelSize())};
}

Widget* WidgetRoot::WidgetAt(Vec2 pixel, const std::function<bool(Widget&)>& accept) {
  return Pick(WholeView(), pixel, accept);
}

void WidgetRoot::Collect(std::vector<DrawItem>& items) {
  const View view = WholeView();
  const std::optional<Affine> fromPixels = view.toPixels.Inverse();
  if (!fromPixels) return;
  // From pixels back to the root's space, then on to the world.
  const Mat4 toWorld = transform().localToWorld() * fromPixels->ToMatrix();
  Draw(view, {items, toWorld});
}

}  // namespace engine
