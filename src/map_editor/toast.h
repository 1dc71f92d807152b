// The editor's one way to tell the user something: a line of text that fades away.
#pragma once

#include <string>
#include <string_view>

#include "map_editor/ui_manager.h"

namespace Map {

class Toast : public UIBase {
  ENGINE_CLASS(Toast, UIBase)

 public:
  Map::UILayer UILayer() const override { return Map::UILayer::Toast; }
  // Takes the text, a std::string.
  void InitData(const std::any& uiData) override;

  Handle<Label> mTextToast;
  Handle<PositionTween> mTweenPosition;
  Handle<AlphaTween> mTweenAlpha;

 private:
  void OnFinished() { CloseSelf(); }
};

void ShowToast(std::string text);

// Runs something that the user asked for. An exception becomes a toast: `failure`, then its reason.
void Attempt(std::string_view failure, engine::FunctionRef<void()> action);

}  // namespace Map
