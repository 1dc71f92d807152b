// The start screen of the config-table editor, where the work folder is chosen.
#pragma once

#include "tools/table_editor/editor_screen.h"
#include "tools/table_model/work_folder.h"

namespace tables {

class EditorMain : public EditorScreen {
  ENGINE_CLASS(EditorMain, EditorScreen)

 public:
  static inline std::string WORKURL;
  // WORKURL as paths. Never the empty folder, even if the tool was started on a later screen.
  static WorkFolder workFolder();

  Handle<Label> urlTxt;
  Handle<SceneObject> chooseBtn, mapEditorBtn, txtEditorBtn;

 protected:
  void OnStart() override;

 private:
  void chooseBtnHandler() { OpenDirectory(); }
  void OpenDirectory();
  void txtEditorBtnHandler();
  void mapEditorBtnHandler() {}  // The map editor is started as a tool of its own.
};

}  // namespace tables
