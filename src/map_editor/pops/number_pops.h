// The pop-ups that ask for two numbers.
#pragma once

#include "map_editor/ui_manager.h"

namespace Map {

class TwoNumberPop : public UIBase {
  ENGINE_CLASS(TwoNumberPop, UIBase)

 public:
  Map::UILayer UILayer() const override { return Map::UILayer::Pop; }

  Handle<TextInput> mainLevelInput, secondLevelInput;
  Handle<SceneObject> cancelBtn, sureBtn;

 private:
  void OnEnable() override;
  // Uses the inputs, or throws the text for the toast; then the pop-up stays open.
  virtual void Confirm() = 0;
};

// Asks for the level numbers under which the map is saved.
class SavePop : public TwoNumberPop {
  ENGINE_CLASS(SavePop, TwoNumberPop)

 private:
  void Confirm() override;
};

// Sets the row and column count. Nothing in the editor opens it.
class AddWallPop : public TwoNumberPop {
  ENGINE_CLASS(AddWallPop, TwoNumberPop)

 private:
  void Confirm() override;
};

}  // namespace Map
