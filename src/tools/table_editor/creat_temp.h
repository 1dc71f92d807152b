// The screen on which a template is created or changed. It works on a copy, which only the create
// button puts into the list and the store.
#pragma once

#include "platform/ui/layouts.h"
#include "platform/ui/popup_list.h"
#include "platform/ui/toggle.h"
#include "tools/table_editor/list_rows.h"
#include "tools/table_model/records.h"

namespace tables {

class CreatTemp : public EditorScreen {
  ENGINE_CLASS(CreatTemp, EditorScreen)

 public:
  static inline std::string TEMPNAME;  // The template to change; empty for a new one.

  XMLTempVO xmlTempVO;
  std::string xmlTempListToCode() const;

  Handle<Label> titleTxt;
  Handle<SceneObject> backBtn, creatBtn, newBtn, typeSetBtn, childTypeSetBtn;

  // The form.
  Handle<engine::TextInput> tempName, showName, typeName, typeNum, childTypeName, childTypeNum;
  Handle<engine::Toggle> isCreatCode, isCreatType, isCreatChildType;

  // The list of fields.
  Handle<engine::GridLayout> grid;
  Handle<TitObjClass> titObj;
  Handle<SceneObject> emptyHint;
  std::vector<Handle<TitObjClass>> titList;

  // The panel that edits one field.
  Handle<Panel> newPanel;
  Handle<SceneObject> newPanelCloseBtn, newPanelOKBtn;
  Handle<engine::TextInput> newPanelTitName, newPanelShowName, newPanelType, newPanelMsg,
      newPanelMRValue;
  Handle<engine::Toggle> newPanelIsMust, newPanelIsMore, newPanelIsKey;
  Handle<engine::PopupList> newPanelBiaoName;

  // The panel that edits the categories or the sub-categories.
  Handle<Panel> typePanel;
  Handle<Label> typePanelTitle;
  Handle<SceneObject> typePanelCloseBtn, typePanelOKBtn;
  Handle<engine::GridLayout> typePanelGrid;
  Handle<TypeObjClass> typeObj;
  Handle<ChildTypeObjClass> childTypeObj;
  std::vector<Handle<TypeObjClass>> typeList;
  std::vector<Handle<ChildTypeObjClass>> childTypeList;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  // The form or the fields differ from what they showed when the screen came up, or were saved.
  bool HasUnsavedWork() const override;

 private:
  enum class TypePanelKind { Categories, SubCategories };

  void BindControls();
  void init();
  void showMsg();
  // The record with what the form shows, but the category count as it was.
  XMLTempVO ReadTexts() const;
  XMLTempVO ReadForm() const;
  void RememberShown();
  void creatBtnHandler();
  void creatHandler() { isCreat = true; }
  void backBtnHandler();
  void ReturnToList();

  // In creat_temp_fields.cpp.
  void showTit();
  void newBtnHandler();
  void changeBtnHandler(size_t index);
  void deleteBtnHandler(size_t index);
  void upBtnHandler(size_t index);
  void downBtnHandler(size_t index);
  void FillNewPanel(const TitleVO& field);
  void clearNewPanel();
  void YourFunction();
  void newPanelOKBtnHandler();
  void newPanelCloseBtnHandler();

  // In creat_temp_categories.cpp.
  void typeSetBtnHandler();
  void childTypeSetBtnHandler();
  void OpenTypePanel(TypePanelKind kind, std::string title);
  void initTypePanel();
  void initChildTypePanel();
  void clearTypePanel();
  void typePanelOKBtnHandler();
  void typePanelCloseBtnHandler();

  bool isChange = false;  // The template is in the list, under TEMPNAME.
  bool isCreat = false;   // The return to the list is due.
  bool isRefresh = false;
  bool isTypeRefresh = false;
  bool isChangeTit = false;  // The field panel shows the field at `titIndex`, not a new one.
  size_t titIndex = 0;
  std::string biaoNameStr;  // The template that the field panel links to.
  TypePanelKind type = TypePanelKind::Categories;
  XMLTempVO shownRecord_;     // ReadTexts() as the screen came up or was saved,
  std::string shownTypeNum_;  // and the count as it was shown.
};

// `what` names the input in the error.
int ParseInteger(std::string_view text, std::string_view what);

}  // namespace tables
