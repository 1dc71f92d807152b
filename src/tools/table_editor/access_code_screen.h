// A screen that asks for the access code before a template is created, changed or deleted.
#pragma once

#include "platform/ui/text_input.h"
#include "tools/table_editor/editor_screen.h"

namespace tables {

class AccessCodeScreen : public EditorScreen {
  ENGINE_CLASS(AccessCodeScreen, EditorScreen)

 public:
  Handle<Panel> passWordPanel;
  Handle<Label> purposeTxt;
  Handle<engine::TextInput> inputTxt;
  Handle<SceneObject> okBtn;
  Handle<SceneObject> closePWBtn;

 protected:
  void OnStart() override;

  // `purpose` tells the user what the code is about to unlock.
  void AskForCode(std::string purpose);
  virtual void OnUnlocked() = 0;
  void closePWBtnHandler();

 private:
  void okBtnHandler();
};

}  // namespace tables
