#include "platform/ui/drag_drop_item.h"

#include "platform/base/describe.h"
#include "platform/ui/layouts.h"
#include "platform/ui/widget_input.h"
#include "platform/ui/widget_root.h"

namespace engine {
namespace {

void LayOutAgain(const SceneObject* parent) {
  if (auto* layout = parent ? parent->GetComponent<ChildLayout>() : nullptr) layout->LayOut();
}

}  // namespace

ENGINE_DESCRIBE(DropContainer) { ENGINE_FIELDS(holder); }
ENGINE_DESCRIBE(DragDropItem) { ENGINE_FIELDS(interactable); }

void DragDropItem::OnDragStart(const PointerEvent&) { OnDragDropStart(); }

void DragDropItem::OnDrag(const PointerEvent& event) {
  OnDragDropMove(event.delta * WidgetRoot::Above(object()).unitsPerPixel());
}

void DragDropItem::OnDragEnd(const PointerEvent& event) {
  const bool calledOff = !running() || !interactable;
  OnDragDropRelease(calledOff ? nullptr : WidgetInput::ObjectAt(event.position, &object()));
}

// When only this component goes, its object must not go with the carrier.
void DragDropItem::OnDestroy() { DragDropItem::OnDragDropRelease(nullptr); }

void DragDropItem::OnDragDropStart() {
  if (carrier_) return;
  home_ = object().parent();
  homePosition_ = transform().localPosition();
  homeScale_ = transform().localScale();
  homeIndex_ = object().siblingPlace();
  // An anchor would tie the item to the screen while it is carried.
  if (auto* widget = object().GetComponent<Widget>()) {
    homeAnchor_ = widget->anchor();
    widget->SetAnchor({});
  }

  carrier_ = SceneObject::Create("Carried", &WidgetRoot::Above(object()).object());
  carrier_->AddComponent<Panel>().RaiseAbove(object());
  object().SetParent(carrier_.get());
}

void DragDropItem::OnDragDropMove(Vec2 delta) {
  transform().SetLocalPosition(transform().localPosition() + Vec3(delta, 0));
}

void DragDropItem::OnDragDropRelease(SceneObject* surface) {
  if (!carrier_) return;
  if (const auto* container = surface ? surface->GetComponentAbove<DropContainer>() : nullptr) {
    object().SetParent(container->holder ? container->holder.get() : &container->object());
  } else if (home_) {
    object().SetParent(home_.get(), KeepPose::Local);
    object().SetSiblingPlace(std::min(homeIndex_, home_->childCount() - 1));
    transform().SetLocalPosition(homePosition_);
  }
  transform().SetLocalScale(homeScale_);
  if (auto* widget = object().GetComponent<Widget>()) widget->SetAnchor(homeAnchor_);
  // An item whose home has gone goes with the carrier, as it would have gone with its home.
  std::exchange(carrier_, nullptr)->Destroy();
  LayOutAgain(home_.get());
  LayOutAgain(object().parent());
}

}  // namespace engine
