// The list of templates. It reads the template store each time it comes up, and keeps the
// templates for the screens that follow.
#pragma once

#include "framework/overwrite_guard.h"
#include "tools/table_editor/access_code_screen.h"
#include "tools/table_editor/list_rows.h"
#include "tools/table_model/records.h"

namespace tables {

class TxtMain : public AccessCodeScreen {
  ENGINE_CLASS(TxtMain, AccessCodeScreen)

 public:
  static inline std::vector<XMLTempVO> TEMPJSONLIST;

  static std::string xmlTempListToJosn();
  // Writes the store. Throws rather than replace one that was not read to its end.
  static void creatTxt();
  // Makes `templates` the list and writes it. If that fails, the list stays as it was.
  static void Commit(std::vector<XMLTempVO> templates);
  // Throws what creatTxt would, so that no one fills in a form that cannot be saved.
  static void CheckStoreWritable();

  Handle<SceneObject> backBtn, creatBtn, emptyHint;
  Handle<Label> folderTxt;
  Handle<BtnClass> btnObj;
  std::vector<Handle<BtnClass>> btnObjList;

 protected:
  void OnStart() override;
  void OnUnlocked() override;

 private:
  static inline QuillFramework::OverwriteGuard store_;

  void readFile();
  void creatBtnObj(const std::string& name, size_t i);
  void btnObjHandler(size_t index);
  void creatBtnHandler();
  void backBtnHandler();
};

}  // namespace tables
