// What the widget kit does with input: listeners, controls, scrolling and drag-and-drop.
#include <any>

#include "host/widgets/ui_custom_wrap_content.h"
#include "host/widgets/wexa_clip.h"
#include "host/widgets/wexa_drag_handler.h"
#include "platform/script/binding.h"
#include "platform/ui/panel_spring.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/popup_list.h"
#include "platform/ui/scrolling_list.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget_input.h"

using namespace engine;

// A drag's payload is any object of the game's. One that the host has set looks like null.
template <>
struct engine::script::Crossing<std::any> : Crossing<ScriptObject> {
  static std::any Take(const Slot& slot) { return ScriptObject(slot); }
  static Slot Put(const std::any& payload) {
    const auto* object = std::any_cast<ScriptObject>(&payload);
    return object ? Crossing<ScriptObject>::Put(*object) : Slot();
  }
};

SCRIPT_BINDINGS(PointerEvents) {
  api.Namespace("Tessary.Engine");

  api.Class<PointerEvent>("PointerEvent")
      .ReadOnlyField("position", &PointerEvent::position)
      .ReadOnlyField("delta", &PointerEvent::delta)
      .ReadOnlyField("pressPosition", &PointerEvent::pressPosition);

  api.Class<PointerHandler, SceneComponent>("PointerHandler");

  api.Class<PointerListener, PointerHandler>("PointerListener")
      .Static("Of(target)", PointerListener::Of)
      .Field("onClick", &PointerListener::onClick)
      .Via("PointerListener.Callback")
      .Field("onPress", &PointerListener::onPress)
      .Via("PointerListener.FlagCallback")
      .Field("onHover", &PointerListener::onHover)
      .Via("PointerListener.FlagCallback")
      .Field("onDragStart", &PointerListener::onDragStart)
      .Via("PointerListener.Callback")
      .Field("onDrag", &PointerListener::onDrag)
      .Via("PointerListener.VectorCallback")
      .Field("onDragEnd", &PointerListener::onDragEnd)
      .Via("PointerListener.Callback");

  api.StaticClass("WidgetInput")
      .Field("onPointerMove", &WidgetInput::onPointerMove)
      .Via("WidgetInput.MoveCallback")
      .Field("onClick", &WidgetInput::onClick)
      .Via("WidgetInput.Callback")
      .Field("onDrag", &WidgetInput::onDrag)
      .Via("WidgetInput.VectorCallback")
      .StaticProperty("pointerPosition", WidgetInput::pointerPosition)
      .StaticProperty("hovered", WidgetInput::hovered)
      .Static("ObjectAt(pixel, ignored = null)", WidgetInput::ObjectAt);
}

SCRIPT_BINDINGS(Controls) {
  api.Namespace("Tessary.Engine");

  api.Class<Button, PointerHandler>("Button")
      .Property("interactable", &Button::interactable, &Button::SetInteractable)
      .Field("onClick", &Button::onClick)
      .Via("WidgetEvent");

  api.Class<Toggle, Button>("Toggle")
      .Property("value", &Toggle::value, &Toggle::SetValue)
      .Property("group", &Toggle::group, &Toggle::SetGroup)
      .Field("onChange", &Toggle::onChange)
      .Via("WidgetEvent");

  api.Enum<InputFilter>("InputFilter");
  api.Class<TextInput, Button>("TextInput")
      .Property("value", &TextInput::value, &TextInput::SetValue)
      .Field("accepts", &TextInput::accepts)
      .Field("maxLength", &TextInput::maxLength)
      .Method("Focus", &TextInput::Focus)
      .Field("onChange", &TextInput::onChange)
      .Via("WidgetEvent")
      .Field("onSubmit", &TextInput::onSubmit)
      .Via("WidgetEvent");

  api.Class<PopupList, Button>("PopupList")
      .Field("items", &PopupList::items)
      .Property("value", &PopupList::value, &PopupList::SetValue)
      .Property("index", &PopupList::index, &PopupList::Select)
      .Field("onChange", &PopupList::onChange)
      .Via("WidgetEvent")
      .Field("onSelect", &PopupList::onSelect)
      .Via("WidgetEvent");

  api.Class<ScrollBar, Button>("ScrollBar")
      .Property("value", &ScrollBar::value, &ScrollBar::SetValue)
      .Property("thumbShare", &ScrollBar::thumbShare, &ScrollBar::SetThumbShare)
      .Field("onChange", &ScrollBar::onChange)
      .Via("WidgetEvent");

  api.Class<DropContainer, SceneComponent>("DropContainer").Field("holder", &DropContainer::holder);
  api.Class<DragDropItem, PointerHandler>("DragDropItem")
      .Field("interactable", &DragDropItem::interactable);
}

SCRIPT_BINDINGS(Scrolling) {
  api.Namespace("Tessary.Engine");

  api.Enum<ScrollMovement>("ScrollMovement");
  api.Class<ScrollView, PointerHandler>("ScrollView")
      .Field("movement", &ScrollView::movement)
      .Field("dragScrolls", &ScrollView::dragScrolls)
      .Field("verticalBar", &ScrollView::verticalBar)
      .Field("horizontalBar", &ScrollView::horizontalBar)
      .Property("panel", &ScrollView::panel)
      .Method("ScrollToStart", &ScrollView::ScrollToStart)
      .Method("Move(delta)", &ScrollView::Move)
      .Field("onDragStart", &ScrollView::onDragStart)
      .Via("ScrollView.DragCallback")
      .Field("onDragEnd", &ScrollView::onDragEnd)
      .Via("ScrollView.DragCallback");

  api.Class<WrappedList, SceneComponent>("WrappedList")
      .Field("itemSize", &WrappedList::itemSize)
      .Field("firstIndex", &WrappedList::firstIndex)
      .Field("lastIndex", &WrappedList::lastIndex)
      .Method("Refresh", &WrappedList::Refresh)
      .Field("onItemPlaced", &WrappedList::onItemPlaced)
      .Via("WrappedList.ItemCallback");

  api.Class<ScrollingList, SceneComponent>("ScrollingList")
      .Field("item", &ScrollingList::item)
      .Field("itemHeight", &ScrollingList::itemHeight)
      .Property("count", &ScrollingList::count, &ScrollingList::SetCount)
      .Method("Reveal(index)", &ScrollingList::Reveal)
      .Field("onItemRefresh", &ScrollingList::onItemRefresh)
      .Via("ScrollingList.RefreshCallback");

  api.Class<PanelSpring, SceneComponent>("PanelSpring")
      .Static("Begin(panel, target, strength)", PanelSpring::Begin)
      .Field("onFinished", &PanelSpring::onFinished)
      .Via("PanelSpring.Callback");

  api.Class<CentreOnChild, SceneComponent>("CentreOnChild")
      .Field("strength", &CentreOnChild::strength)
      .Property("centred", &CentreOnChild::centred)
      .Method("CentreOn(child)", &CentreOnChild::CentreOn)
      .Method("CentreOnNearest", &CentreOnChild::CentreOnNearest)
      .Field("onCentre", &CentreOnChild::onCentre)
      .Via("CentreOnChild.Callback");
}

SCRIPT_BINDINGS(WidgetExtensions) {
  api.Class<WexaClip, SceneComponent>("WexaClip")
      .Field("uiWidget", &WexaClip::uiWidget)
      .Method("FindChild(child)", &WexaClip::FindChild)
      .Method("WexaCliping", &WexaClip::WexaCliping)
      .Method("SetClipping(index, cr, soft, angle)", &WexaClip::SetClipping);

  api.Class<WexaDragHandler, DragDropItem>("WexaDragHandler")
      .Field("OnDragDropStartHandler", &WexaDragHandler::OnDragDropStartHandler)
      .Field("OnDragDropMoveHandler", &WexaDragHandler::OnDragDropMoveHandler)
      .Field("OnDragDropReleaseHandler", &WexaDragHandler::OnDragDropReleaseHandler)
      .Field("data", &WexaDragHandler::data);

  // A callback cannot be reached by name, as its other fields can.
  api.Class<UICustomWrapContent, WrappedList>("UICustomWrapContent")
      .Field("mOnInitializeItem", &UICustomWrapContent::mOnInitializeItem);
}
