#include "map_editor/pops/confirm_pop.h"

#include <algorithm>
#include <cmath>

#include "map_editor/controls.h"
#include "platform/base/describe.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_listener.h"

namespace Map {

namespace {

// Below the question: the buttons, and the margins around them.
constexpr float kRoomForButtons = 64;

}  // namespace

ENGINE_DESCRIBE(ConfirmPop) { ENGINE_FIELDS(body, questionLabel, sureLabel, cancelBtn, sureBtn); }

void ConfirmPop::OnEnable() {
  BindClick(*cancelBtn, [this] { CloseSelf(); });
  BindClick(*sureBtn, [this] { Confirm(); });
  // The click that asked may have been the first of a double click, over where the buttons are.
  for (SceneObject* button : {cancelBtn.get(), sureBtn.get()})
    engine::PointerListener::Of(*button).takesLaterClicks = false;
}

void ConfirmPop::InitData(const std::any& uiData) {
  Question question = std::any_cast<Question>(uiData);
  questionLabel->SetText(std::move(question.text));
  FitQuestion();
  sureLabel->SetText(std::move(question.sureText));
  onSure_ = std::move(question.onSure);
}

// The end of a question is often what the answer turns on, so a long one makes the card taller
// rather than being cut short. The question takes the height of its lines.
void ConfirmPop::FitQuestion() {
  if (!madeHeight_) madeHeight_ = body->height();
  const float needed =
      questionLabel->anchor().top.value_or(0) + questionLabel->height() + kRoomForButtons;
  body->SetSize({body->width(), std::max(*madeHeight_, std::ceil(needed))});
}

void ConfirmPop::Confirm() {
  const std::function<void()> onSure = std::exchange(onSure_, nullptr);
  CloseSelf();
  if (onSure) onSure();
}

void AskThen(ConfirmPop::Question question) {
  UIManager& ui = UIManager::Instance();
  ui.CloseUI<ConfirmPop>();
  ui.OpenUI<ConfirmPop>(std::move(question));
}

void BindClearAll(SceneObject& button, std::string_view what, std::function<void()> clear) {
  BindClick(button, [question = fmt::format("清除{}？此操作无法撤销。", what), clear] {
    AskThen({.text = question, .sureText = "全部清除", .onSure = clear});
  });
}

}  // namespace Map
