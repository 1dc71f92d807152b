// What the four screens of the config-table editor have in common: buttons act on release, panels
// come and go by their alpha, and whatever goes wrong is said on the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace tables {

using engine::Handle;
using engine::Label;
using engine::Panel;
using engine::SceneObject;

class EditorScreen : public engine::SceneComponent {
  ENGINE_CLASS(EditorScreen, engine::SceneComponent)

 public:
  Handle<SceneObject> closeBtn;
  Handle<Panel> mask;    // Covers the screen between a write and the delayed step that follows it.
  Handle<Panel> notice;  // Shows the latest error until the next action.
  Handle<Label> noticeText;
  // Asks before a step drops what has been typed: 丢弃修改 goes on with the step, 取消 does not.
  // Only the screens that have typed work to lose have it.
  Handle<Panel> questionPanel;
  Handle<Label> questionTxt;
  Handle<SceneObject> discardBtn, keepBtn;

 protected:
  void OnStart() override;

  // What has been typed differs from what was read or last saved.
  virtual bool HasUnsavedWork() const { return false; }
  // Runs `then` at once without unsaved work, otherwise once the user has agreed to drop it.
  // `step` is what the user did, as in "返回".
  void AskBeforeDropping(std::string_view step, std::function<void()> then);

  // Does something for the user, unless the screen is covered. An error goes to the notice.
  void Act(const std::function<void()>& action);
  // Runs `step`; if it throws, logs and shows why, and returns false.
  bool Attempt(const std::function<void()>& step);
  // Shows something that the user should know, until the next action.
  void Tell(const std::string& text);

  void Bind(SceneObject& button, std::function<void()> handler);
  template <class Screen>
  void Bind(SceneObject& button, void (Screen::*handler)()) {
    Bind(button, [this, handler] { (static_cast<Screen*>(this)->*handler)(); });
  }

  // Quits, after asking when there is unsaved work; so does closing the window.
  void closeBtnHandler();

 private:
  void discardBtnHandler();
  void keepBtnHandler();

  std::function<void()> afterDiscard_;  // The step that waits for the user's answer.
};

void OnRelease(SceneObject& button, std::function<void()> handler);

// Both take the keyboard focus away, or Enter would press a button that is now out of reach.
void Show(Panel& panel);
void Hide(Panel& panel);

// For a grid or table inside a scroll view.
void ScrollToStart(const engine::SceneComponent& layout);

// Copies the inactive row template that carries `original` into `parent`, and appends the copy's
// component to `list`.
template <class Listed, class Part>
Part& AddRow(std::vector<Handle<Listed>>& list, const Part& original, SceneObject& parent) {
  SceneObject& copy = original.object().Instantiate(&parent);
  copy.SetActive(true);
  Part& part = copy.RequireComponent<Part>();
  list.emplace_back(part);
  return part;
}

template <class Part>
void DestroyRows(std::vector<Handle<Part>>& list) {
  for (const Handle<Part>& row : list) row->object().DestroyNow();
  list.clear();
}

}  // namespace tables
