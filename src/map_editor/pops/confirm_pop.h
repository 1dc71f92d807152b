// Asks the user to confirm a step that cannot be taken back, such as dropping unsaved work.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "map_editor/ui_manager.h"

namespace Map {

class ConfirmPop : public UIBase {
  ENGINE_CLASS(ConfirmPop, UIBase)

 public:
  struct Question {
    std::string text;
    std::string sureText = "确定";  // says what the step is, such as "全部清除"
    // Runs once the pop-up has closed, so that it may open another one.
    std::function<void()> onSure;
  };

  Map::UILayer UILayer() const override { return Map::UILayer::Pop; }
  // Takes a Question.
  void InitData(const std::any& uiData) override;

  Handle<Widget> body;  // the card, which grows with the question
  Handle<Label> questionLabel;
  Handle<Label> sureLabel;
  Handle<SceneObject> cancelBtn, sureBtn;

 private:
  void OnEnable() override;
  void Confirm();
  void FitQuestion();

  std::function<void()> onSure_;
  std::optional<float> madeHeight_;  // of the card as the screen made it
};

// Shows the question. One that is showing already gives way to it, as if it had been cancelled.
void AskThen(ConfirmPop::Question question);

// Makes a click on the button ask before `clear` empties `what`, which cannot be taken back.
void BindClearAll(SceneObject& button, std::string_view what, std::function<void()> clear);

}  // namespace Map
