/*
 * Edits one template as a private copy, xmlTempVO, that the widgets show and the two panels
 * change. OnStart binds the controls, then init picks the record named by TEMPNAME or starts a new
 * one and notes what the form shows, so that later edits can be detected. The create button reads
 * the form back, checks it against the other templates, commits the list and may write a source
 * file. The return to the list comes later, through flags that OnUpdate consumes.
 */
#include "tools/table_editor/creat_temp.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"
#include "tools/table_editor/editor_main.h"
#include "tools/table_editor/txt_main.h"
#include "tools/table_model/checks.h"
#include "tools/table_model/vo_source_file.h"

namespace tables {

constexpr float kReturnDelaySeconds = 3;

ENGINE_DESCRIBE(CreatTemp) {
  ENGINE_FIELDS(titleTxt, backBtn, creatBtn, newBtn, typeSetBtn, childTypeSetBtn);
  ENGINE_FIELDS(tempName, showName, typeName, typeNum, childTypeName, childTypeNum);
  ENGINE_FIELDS(isCreatCode, isCreatType, isCreatChildType, grid, titObj, emptyHint);
  ENGINE_FIELDS(newPanel, newPanelCloseBtn, newPanelOKBtn, newPanelBiaoName);
  ENGINE_FIELDS(newPanelTitName, newPanelShowName, newPanelType, newPanelMsg, newPanelMRValue);
  ENGINE_FIELDS(newPanelIsMust, newPanelIsMore, newPanelIsKey);
  ENGINE_FIELDS(typePanel, typePanelTitle, typePanelCloseBtn, typePanelOKBtn, typePanelGrid);
  ENGINE_FIELDS(typeObj, childTypeObj);
  // The string must match the one that creatBtnHandler passes to Invoke.
  type.Method("creatHandler", &CreatTemp::creatHandler);
}

int ParseInteger(std::string_view text, std::string_view what) {
  // The dereference below counts on CheckInteger to have thrown for text that ParseInt cannot
  // read.
  CheckInteger(what, text);
  return *engine::ParseInt(text);
}

std::string CreatTemp::xmlTempListToCode() const { return VOSourceFile::ToText(xmlTempVO); }

void CreatTemp::OnStart() {
  EditorScreen::OnStart();
  Hide(*typePanel);
  Hide(*newPanel);
  // The empty entry takes index 0 and stands for no link, so the template at position 0 is entry
  // 1.
  newPanelBiaoName->items = {""};
  for (const XMLTempVO& record : TxtMain::TEMPJSONLIST)
    newPanelBiaoName->items.push_back(record.showName);
  BindControls();
  init();
}

void CreatTemp::BindControls() {
  Bind(*backBtn, &CreatTemp::backBtnHandler);
  Bind(*creatBtn, &CreatTemp::creatBtnHandler);
  Bind(*newBtn, &CreatTemp::newBtnHandler);
  Bind(*newPanelCloseBtn, &CreatTemp::newPanelCloseBtnHandler);
  Bind(*newPanelOKBtn, &CreatTemp::newPanelOKBtnHandler);
  Bind(*typeSetBtn, &CreatTemp::typeSetBtnHandler);
  Bind(*childTypeSetBtn, &CreatTemp::childTypeSetBtnHandler);
  Bind(*typePanelCloseBtn, &CreatTemp::typePanelCloseBtnHandler);
  Bind(*typePanelOKBtn, &CreatTemp::typePanelOKBtnHandler);
  newPanelBiaoName->onChange.Connect(*this, [this] { YourFunction(); });
  // A link to a deleted template shows as the empty entry, so choosing that changes no text.
  newPanelBiaoName->onSelect.Connect(*this, [this] {
    if (newPanelBiaoName->index() == 0) biaoNameStr.clear();
  });

  for (const auto& [toggle, button] :
       {std::pair(isCreatType, typeSetBtn), std::pair(isCreatChildType, childTypeSetBtn)}) {
    // Copies the handles, because the loop variables end with each turn while the connection
    // stays. The direct call after connecting gives the button its first state.
    const auto follow = [toggle, button] {
      button->RequireComponent<engine::Button>().SetInteractable(toggle->value());
    };
    toggle->onChange.Connect(*this, follow);
    follow();
  }
}

void CreatTemp::init() {
  const XMLTempVO* found = FindTemplate(TxtMain::TEMPJSONLIST, TEMPNAME);
  // An empty TEMPNAME means a new template, even if a stored record with an empty name happens to
  // match it.
  isChange = found && !TEMPNAME.empty();
  if (isChange) xmlTempVO = *found;
  titleTxt->SetText(isChange ? "修改模板" : "新建模板");
  showMsg();
  // Has to follow showMsg, since it reads the widgets and not the record.
  RememberShown();
}

void CreatTemp::showMsg() {
  tempName->SetValue(xmlTempVO.tempName);
  showName->SetValue(xmlTempVO.showName);
  typeName->SetValue(xmlTempVO.typeName);
  typeNum->SetValue(std::to_string(xmlTempVO.typeNum));
  childTypeName->SetValue(xmlTempVO.childTypeName);
  childTypeNum->SetValue(xmlTempVO.childTypeNum);
  isCreatCode->SetValue(xmlTempVO.isCreatCode != 0);
  isCreatType->SetValue(xmlTempVO.isCreatType != 0);
  isCreatChildType->SetValue(xmlTempVO.isCreatChildType != 0);
  showTit();
}

XMLTempVO CreatTemp::ReadTexts() const {
  // Starting from the copy carries along what has no input on the form: the field list and both
  // category maps. A field moved or deleted therefore makes HasUnsavedWork true as well.
  XMLTempVO record = xmlTempVO;
  record.tempName = tempName->value();
  record.showName = showName->value();
  record.typeName = typeName->value();
  record.childTypeName = childTypeName->value();
  record.childTypeNum = childTypeNum->value();
  record.isCreatCode = isCreatCode->value();
  record.isCreatType = isCreatType->value();
  record.isCreatChildType = isCreatChildType->value();
  return record;
}

XMLTempVO CreatTemp::ReadForm() const {
  XMLTempVO record = ReadTexts();
  record.typeNum = ParseInteger(typeNum->value(), "分类数量");
  return record;
}

// As read back from the form, so that a flag stored as 2 does not count as a change.
void CreatTemp::RememberShown() {
  shownRecord_ = ReadTexts();
  shownTypeNum_ = typeNum->value();
}

bool CreatTemp::HasUnsavedWork() const {
  // The count is compared as text, so a half-typed or empty one counts as a change instead of
  // throwing. With 3 shown, typing 03 is a change too.
  return ReadTexts() != shownRecord_ || typeNum->value() != shownTypeNum_;
}

void CreatTemp::OnUpdate() {
  // Handlers set these flags and the exchange clears them, so several rebuilds before an update
  // cost one layout.
  if (std::exchange(isRefresh, false)) grid->LayOut();
  if (std::exchange(isTypeRefresh, false)) typePanelGrid->LayOut();
  if (std::exchange(isCreat, false)) ReturnToList();
}

void CreatTemp::creatBtnHandler() {
  const XMLTempVO record = ReadForm();
  // All checks run on a copy of the list, so a throw from ReadForm or CheckTemplate leaves the
  // shared list and this screen as they were.
  std::vector<XMLTempVO> templates = TxtMain::TEMPJSONLIST;
  auto place = templates.end();
  // Takes the old record out first, so that an unchanged name does not clash with itself. The
  // iterator from erase keeps the place: changing B in A, B, C leaves A, C with `place` at C, and
  // the insert puts B back before it. Nothing may alter `templates` in between, and TEMPNAME must
  // be in the list, because erasing end() is undefined.
  if (isChange)
    place = templates.erase(std::ranges::find(templates, TEMPNAME, &XMLTempVO::tempName));
  CheckTemplate(record, templates);
  templates.insert(place, record);
  TxtMain::Commit(std::move(templates));

  // Should the source fail to be written, a second press changes this template again.
  xmlTempVO = record;
  // Follows a rename; the old name would no longer be found on the next press.
  TEMPNAME = record.tempName;
  isChange = true;
  RememberShown();
  // Comes after the commit, so a failed write leaves the template saved, and neither the timer nor
  // the mask starts. A flag stored as 2 shows as a ticked toggle and is read back as 1, so it
  // passes this test.
  if (record.isCreatCode == 1) {
    const WorkFolder folder = EditorMain::workFolder();
    engine::CreateFolder(folder.sourceFolder());
    engine::WriteText(folder.SourcePath(record.tempName), xmlTempListToCode());
  }
  Invoke("creatHandler", kReturnDelaySeconds);
  // Act ignores the user while the mask shows, which blocks further edits until creatHandler sets
  // isCreat and OnUpdate leaves the screen.
  Show(*mask);
}

void CreatTemp::backBtnHandler() {
  AskBeforeDropping("返回", [this] { ReturnToList(); });
}

void CreatTemp::ReturnToList() {
  // TEMPNAME is static and outlives the screen, so a later visit that sets no name would otherwise
  // open this template again.
  TEMPNAME.clear();
  engine::Scene::Load("TxtMain");
}

}  // namespace tables
