// Brings the scene "widgets" to life: fills its lists and reports what its controls do.

#include "host/widgets/wexa_drag_handler.h"
#include "platform/base/describe.h"
#include "platform/ui/debug_draw.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/popup_list.h"
#include "platform/ui/scrolling_list.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget_tween.h"
#include "platform/ui/wrapped_list.h"

using namespace engine;

namespace {

// Dereferences the result of the search directly, so the tree of `object` has to contain a Label.
Label& LabelOf(const SceneObject& object) { return *object.GetComponentInTree<Label>(); }

class WidgetGallery : public SceneComponent {
  ENGINE_CLASS(WidgetGallery, SceneComponent)

 public:
  // Nothing in this class assigns these handles, and OnCreate dereferences several at once, so
  // they have to be set before it runs.
  Handle<Label> status;
  Handle<SceneObject> dialog, openButton, closeButton;
  Handle<ScrollBar> slider;
  Handle<Sprite> progress;
  Handle<Toggle> debugToggle;
  Handle<ScrollingList> longList;
  Handle<WrappedList> wrappedList;

 protected:
  void OnCreate() override {
    // Inactive controls are included, so that one which is hidden now still reports once it is
    // shown.
    for (Button* control : object().GetComponentsInTree<Button>(Inactive::Include)) Watch(*control);
    for (WexaDragHandler* chip : object().GetComponentsInTree<WexaDragHandler>()) {
      // The container is looked up at the moment of release, so the report names the one that the
      // chip is under by then. The arguments of the handler are not needed for that.
      chip->OnDragDropReleaseHandler = [this, chip](SceneObject*, const std::any&) {
        Report(chip->object(),
               "in " + chip->object().GetComponentAbove<DropContainer>()->object().name());
      };
    }
    PointerListener::Of(*openButton).onClick = [this](SceneObject&) { Fade(1); };
    PointerListener::Of(*closeButton).onClick = [this](SceneObject&) { Fade(0); };
    slider->onChange.Connect(*this, [this] { progress->SetFillAmount(slider->value()); });
    // Runs again whenever the list refreshes a row. Assigning onClick replaces the earlier
    // handler, so repeated refreshes do not pile up reports, and the text is read at the click, so
    // it is the row's current one. Index 0 is shown as row 1.
    longList->onItemRefresh = [this](SceneObject& row, int index) {
      LabelOf(row).SetText(fmt::format("第 {0} 行 · Row {0}", index + 1));
      PointerListener::Of(row).onClick = [this](SceneObject& it) {
        Report(it, LabelOf(it).text());
      };
    };
    wrappedList->onItemPlaced = [](SceneObject& item, int, int realIndex) {
      LabelOf(item).SetText(fmt::format("{}", realIndex));
    };
  }

  void OnUpdate() override {
    // The immediate controls exist only in frames that ask for them, so returning here is what
    // hides them. A click on their button switches the toggle off, which takes effect in the next
    // update.
    if (!debugToggle->value()) return;
    ImmediateGui::ShowLabel("即时标签 Immediate label");
    if (ImmediateGui::ShowButton("隐藏 Hide")) debugToggle->SetValue(false);
  }

 private:
  // The special kinds are themselves Buttons, so they are tested first and the last branch gets
  // the rest. The handlers outlive this call: `object` refers to the scene object itself and can
  // be captured by reference, but the local pointers have to be copied.
  void Watch(Button& control) {
    SceneObject& object = control.object();
    if (auto* input = dynamic_cast<TextInput*>(&control)) {
      // The content of a secret input is replaced by "…", because Report writes to the log as well
      // as to the screen.
      input->onSubmit.Connect(*this,
                              [&, input] { Report(object, input->secret ? "…" : input->value()); });
    } else if (auto* list = dynamic_cast<PopupList*>(&control)) {
      list->onChange.Connect(*this, [&, list] { Report(object, list->value()); });
    } else if (auto* toggle = dynamic_cast<Toggle*>(&control)) {
      toggle->onClick.Connect(*this,
                              [&, toggle] { Report(object, toggle->value() ? "on" : "off"); });
    } else {
      control.onClick.Connect(*this, [&] { Report(object, "clicked"); });
    }
  }

  void Report(const SceneObject& source, const std::string& what) {
    status->SetText(fmt::format("{}: {}", source.name(), what));
    Log(status->text());
  }

  void Fade(float alpha) { AlphaTween::Begin(*dialog, 0.15F, alpha); }
};

ENGINE_DESCRIBE(WidgetGallery) {
  ENGINE_FIELDS(status, dialog, openButton, closeButton, slider, progress, debugToggle, longList,
                wrappedList);
}

}  // namespace
