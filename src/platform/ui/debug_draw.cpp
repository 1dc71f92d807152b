/*
 * Collects the immediate calls of a frame and shows them through retained scene objects. GUI calls
 * queue up in a column, which the Layout phase matches against the rows left from the frame
 * before; lines go into one mesh, which the Present phase empties. Both the canvas and the gizmo
 * object are made on first use, and again if their handle has become empty.
 */
#include "platform/ui/debug_draw.h"

#include <cmath>
#include <set>

#include "platform/assets/built_in_resources.h"
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/renderer.h"
#include "platform/scene/loop.h"
#include "platform/scene/template.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/widget_root.h"

namespace engine {
namespace {

// The calls of one frame become theme widgets, which are kept while the calls stay the same.
class GuiColumn {
 public:
  // A call is known by its place in the frame, not by its text: the third call asks whether row 2
  // was clicked. A changed order of calls can therefore hand a click to another button.
  bool Add(std::string_view text, bool isButton) {
    wanted_.push_back({std::string(text), isButton});
    return isButton && clicked_.contains(wanted_.size() - 1);
  }

  // Runs after the frame's calls have read clicked_, so clearing it here gives each click one
  // frame in which to be seen. Surplus rows go first, or every row if the canvas has gone.
  void Show() {
    clicked_.clear();
    while (!shown_.empty() && (shown_.size() > wanted_.size() || !canvas_)) RemoveLast();
    // Rows are cut from the end back to the first one of the wrong kind, then built anew. With
    // label, button shown and label, label wanted, row 1 is replaced and row 0 stays.
    for (std::size_t i = 0; i < wanted_.size(); ++i) {
      while (i < shown_.size() && shown_[i].isButton != wanted_[i].isButton) RemoveLast();
      if (i == shown_.size()) Append(wanted_[i].isButton);
      Label& label = *shown_[i].widget->object().GetComponentInTree<Label>();
      label.SetText(wanted_[i].text);
      shown_[i].widget->SetSize({std::ceil(label.textSize().x) + 2 * kMargin, kRowHeight});
    }
    if (canvas_) canvas_->SetActive(!wanted_.empty());
    wanted_.clear();
  }

 private:
  static constexpr float kMargin = 12;
  static constexpr float kRowHeight = 28;

  struct Call {
    std::string text;
    bool isButton;
  };
  struct Row {
    Handle<Widget> widget;
    bool isButton;
  };

  void Append(bool isButton) {
    if (!canvas_) {
      canvas_ = SceneObject::Create("Immediate GUI");
      canvas_->AddComponent<Canvas>().camera->order += 1;
    }
    // The click handler can keep this index, because rows leave from the end and so never change
    // place.
    const std::size_t index = shown_.size();
    SceneObject& row = BuiltIn()
                           .Require<Template>(isButton ? "theme/button" : "theme/badge")
                           ->Instantiate(canvas_.get());
    Widget& widget = row.RequireComponent<Widget>();
    // Rows are 32 units apart: row 0 lies 12 from the top, row 2 lies 76.
    widget.SetAnchor(
        {.left = kMargin, .top = kMargin + static_cast<float>(index) * (kRowHeight + 4)});
    row.GetComponentInTree<Label>()->SetOverflow(Overflow::Clip);
    if (isButton)
      PointerListener::Of(row).onClick = [this, index](SceneObject&) { clicked_.insert(index); };
    shown_.push_back({widget, isButton});
  }

  void RemoveLast() {
    // The widget may already have gone with its canvas.
    if (shown_.back().widget) shown_.back().widget->object().DestroyNow();
    shown_.pop_back();
  }

  Handle<SceneObject> canvas_;
  std::vector<Call> wanted_;
  std::vector<Row> shown_;
  std::set<std::size_t> clicked_;
};

class GizmoRenderer : public Renderer {
  ENGINE_CLASS(GizmoRenderer, Renderer)

 public:
  GizmoRenderer() { lines->topology = Topology::Lines; }

  void Collect(const Camera&, std::vector<DrawItem>& items) override {
    // The highest sorting key puts the lines after items with lower keys.
    constexpr int kLast = std::numeric_limits<int>::max();
    items.push_back(
        {.mesh = lines, .material = commonMaterial(), .sorting = SortingKey{kLast, kLast}});
  }

  const std::shared_ptr<Mesh> lines = std::make_shared<Mesh>();
};

ENGINE_DESCRIBE(GizmoRenderer) {}

GuiColumn column;
Handle<GizmoRenderer> gizmos;

const FrameSystem kShowColumn(Phase::Layout, [] { column.Show(); });
const FrameSystem kForgetLines(Phase::Present, [] {
  if (gizmos) gizmos->lines->Clear();
});

}  // namespace

void ImmediateGui::ShowLabel(std::string_view text) { column.Add(text, false); }
bool ImmediateGui::ShowButton(std::string_view text) { return column.Add(text, true); }

bool Gizmos::shown() { return Application::IsEditor(); }

void Gizmos::Line(Vec3 from, Vec3 to, Color color) {
  if (!shown()) return;
  if (!gizmos) gizmos = SceneObject::Create("Gizmos").AddComponent<GizmoRenderer>();
  for (const Vec3 end : {from, to}) {
    // The index is taken before the vertex is added, so it is that vertex's own.
    gizmos->lines->EditIndices().push_back(
        static_cast<std::uint32_t>(gizmos->lines->vertices().size()));
    gizmos->lines->EditVertices().push_back({.position = end, .color = color});
  }
}

void Gizmos::LightIcon(Vec3 position, Color color) {
  constexpr int kRays = 8;
  const auto around = [&](int ray, float radius) {
    const float angle = 2 * kPi * static_cast<float>(ray) / kRays;
    return position + radius * Vec3(std::cos(angle), std::sin(angle), 0);
  };
  // Draws 16 lines in the plane of constant z, a ring of eight sides and eight rays. The last side
  // ends at ray 8, a full turn, which closes the ring.
  for (int ray = 0; ray < kRays; ++ray) {
    Line(around(ray, 0.1F), around(ray + 1, 0.1F), color);
    Line(around(ray, 0.15F), around(ray, 0.25F), color);
  }
}

}  // namespace engine
