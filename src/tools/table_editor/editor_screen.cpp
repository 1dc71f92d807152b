/*
 * Runs what the user does on an editor screen and reports failures there. Bind routes a button
 * through Act, which does nothing under the mask, clears the last notice and lets Attempt turn an
 * exception into a new one. Steps that would lose typed work go through AskBeforeDropping, which
 * parks them in afterDiscard_ until the user answers.
 */
#include "tools/table_editor/editor_screen.h"

#include "framework/user_message.h"
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/system/window.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_input.h"

namespace tables {

ENGINE_DESCRIBE(EditorScreen) {
  ENGINE_FIELDS(closeBtn, mask, notice, noticeText);
  ENGINE_FIELDS(questionPanel, questionTxt, discardBtn, keepBtn);
}

void EditorScreen::OnStart() {
  Hide(*mask);
  Hide(*notice);
  Bind(*closeBtn, &EditorScreen::closeBtnHandler);
  // Without a question panel there is nothing to ask with, so the window's close hook is left
  // alone.
  if (!questionPanel) return;
  Bind(*discardBtn, &EditorScreen::discardBtnHandler);
  Bind(*keepBtn, &EditorScreen::keepBtnHandler);
  Hide(*questionPanel);
  engine::Window::onClose.Set(*this, [this](bool& keepOpen) {
    if (!HasUnsavedWork()) return;
    // Holds the window open and asks instead; agreeing to discard then quits through
    // closeBtnHandler.
    keepOpen = true;
    Act([this] { closeBtnHandler(); });
  });
}

void EditorScreen::Act(const std::function<void()>& action) {
  if (mask->alpha() > 0) return;  // The mask stops the pointer, but not the keyboard.
  notice->SetAlpha(0);
  Attempt(action);
}

bool EditorScreen::Attempt(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    // The log gets the raw text of the error, the screen the wording from UserMessage.
    engine::LogError(error.what());
    noticeText->SetText(QuillFramework::UserMessage(error));
    notice->SetAlpha(1);
    return false;
  }
}

void EditorScreen::Tell(const std::string& text) {
  engine::Log(text);
  noticeText->SetText(text);
  notice->SetAlpha(1);
}

void EditorScreen::Bind(SceneObject& button, std::function<void()> handler) {
  OnRelease(button, [screen = Handle<EditorScreen>(this), handler = std::move(handler)] {
    screen->Act(handler);
  });
}

void EditorScreen::AskBeforeDropping(std::string_view step, std::function<void()> then) {
  // Without unsaved work the step runs inside this call, and an exception from it reaches the
  // caller.
  if (!HasUnsavedWork()) return then();
  afterDiscard_ = std::move(then);
  questionTxt->SetText(fmt::format("有未保存的修改，{}会丢弃它们。", step));
  Show(*questionPanel);
}

void EditorScreen::discardBtnHandler() {
  Hide(*questionPanel);
  // Empties the member before the call, so that the step can park another one. The local copy
  // keeps the function alive while it runs, even if the step ends the screen.
  if (const std::function<void()> then = std::exchange(afterDiscard_, nullptr)) then();
}

void EditorScreen::keepBtnHandler() {
  Hide(*questionPanel);
  afterDiscard_ = nullptr;
}

void EditorScreen::closeBtnHandler() {
  AskBeforeDropping("退出", [] { engine::Application::Quit(); });
}

void OnRelease(SceneObject& button, std::function<void()> handler) {
  // The assignment replaces an earlier handler, so binding a button twice leaves the last one in
  // force.
  engine::PointerListener::Of(button).onPress = [handler = std::move(handler)](SceneObject&,
                                                                               bool pressed) {
    if (!pressed) handler();
  };
}

void Show(Panel& panel) {
  panel.SetAlpha(1);
  engine::WidgetInput::SetFocus(nullptr);
}

void Hide(Panel& panel) {
  panel.SetAlpha(0);
  engine::WidgetInput::SetFocus(nullptr);
}

void ScrollToStart(const engine::SceneComponent& layout) {
  // A layout without a scroll view above it is left as it is.
  if (auto* view = layout.object().GetComponentAbove<engine::ScrollView>()) view->ScrollToStart();
}

}  // namespace tables
