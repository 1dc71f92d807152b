// The template editor's list of fields, and the panel that edits one.

#include "tools/table_editor/creat_temp.h"
#include "tools/table_editor/txt_main.h"
#include "tools/table_model/checks.h"

namespace tables {

// Rebuilds all rows from the record. The buttons hold the index that their field had at this
// moment, so every change to the order or number of fields has to end with a call to this method.
void CreatTemp::showTit() {
  DestroyRows(titList);
  for (const TitleVO& field : xmlTempVO.titleList) {
    // Taken before AddRow appends, so the first row gets 0, matching its place in titleList.
    const size_t index = titList.size();
    TitObjClass& row = AddRow(titList, *titObj, grid->object());
    row.titName->SetText(field.titName);
    row.titShowName->SetText(field.showTitName);
    row.titMsg->SetText(field.msg);
    Bind(*row.deleteBtn, [this, index] { deleteBtnHandler(index); });
    Bind(*row.changeBtn, [this, index] { changeBtnHandler(index); });
    Bind(*row.upBtn, [this, index] { upBtnHandler(index); });
    Bind(*row.downBtn, [this, index] { downBtnHandler(index); });
  }
  emptyHint->SetActive(titList.empty());
  isRefresh = true;
}

void CreatTemp::newBtnHandler() {
  // Makes OK append instead of replacing the field at titIndex. The inputs are not reset here,
  // because closing the panel has already done that.
  isChangeTit = false;
  Show(*newPanel);
  newPanelTitName->Focus();
}

void CreatTemp::changeBtnHandler(size_t index) {
  isChangeTit = true;
  titIndex = index;
  FillNewPanel(xmlTempVO.titleList.at(index));
  Show(*newPanel);
}

void CreatTemp::deleteBtnHandler(size_t index) {
  if (index >= xmlTempVO.titleList.size()) return;
  xmlTempVO.titleList.erase(xmlTempVO.titleList.begin() + index);
  showTit();
}

void CreatTemp::upBtnHandler(size_t index) {
  // Moving a field up is moving the one above it down: index 2 swaps 1 and 2. The test also keeps
  // 0 - 1 from wrapping around.
  if (index > 0) downBtnHandler(index - 1);
}

void CreatTemp::downBtnHandler(size_t index) {
  // Written as index + 1, because size() - 1 would wrap around on an empty list.
  if (index + 1 >= xmlTempVO.titleList.size()) return;
  std::swap(xmlTempVO.titleList[index], xmlTempVO.titleList[index + 1]);
  showTit();
}

void CreatTemp::FillNewPanel(const TitleVO& field) {
  newPanelTitName->SetValue(field.titName);
  newPanelShowName->SetValue(field.showTitName);
  newPanelType->SetValue(std::to_string(field.type));
  newPanelMsg->SetValue(field.msg);
  newPanelMRValue->SetValue(field.mrValue);
  newPanelIsMust->SetValue(field.isMust == 1);
  newPanelIsMore->SetValue(field.isMore != 0);
  newPanelIsKey->SetValue(field.isKey == 1);

  // If the linked template is gone, the pop-up shows the empty entry while biaoNameStr still gets
  // the stored name. Pressing OK without a new choice then keeps the link as it was.
  const XMLTempVO* linked = FindTemplate(TxtMain::TEMPJSONLIST, field.biaoName);
  newPanelBiaoName->SetValue(linked && !field.biaoName.empty() ? linked->showName : "");
  biaoNameStr = field.biaoName;  // Last, because the pop-up's callback goes by display name.
}

void CreatTemp::clearNewPanel() {
  FillNewPanel({});
  // A default record would show its type number, as if somebody had typed it.
  newPanelType->SetValue("");
}

// Turns the display name in the pop-up into the tempName by which a field links. A name that
// matches no template leaves biaoNameStr alone.
void CreatTemp::YourFunction() {
  const std::string& chosen = newPanelBiaoName->value();
  engine::Log("Selection: {}", chosen);
  if (chosen.empty()) return biaoNameStr.clear();
  for (const XMLTempVO& record : TxtMain::TEMPJSONLIST)
    if (record.showName == chosen) biaoNameStr = record.tempName;
}

void CreatTemp::newPanelOKBtnHandler() {
  // Built in full before anything changes, so a type that is not a number throws with the list
  // intact and the panel still open.
  const TitleVO field{.titName = newPanelTitName->value(),
                      .showTitName = newPanelShowName->value(),
                      .type = ParseInteger(newPanelType->value(), "类型"),
                      .isMust = newPanelIsMust->value(),
                      .isKey = newPanelIsKey->value(),
                      .msg = newPanelMsg->value(),
                      .mrValue = newPanelMRValue->value(),
                      .biaoName = biaoNameStr,
                      .isMore = newPanelIsMore->value()};
  std::vector<TitleVO> fields = xmlTempVO.titleList;
  auto place = fields.end();
  // Takes the edited field out so that it is not checked against itself, and remembers its place:
  // editing index 1 of a, b, c leaves `place` at c, and the new version goes in before it. A
  // titIndex past the end falls back to appending.
  if (isChangeTit && titIndex < fields.size()) place = fields.erase(fields.begin() + titIndex);
  CheckField(field, fields);
  CheckDefault(field);
  fields.insert(place, field);

  xmlTempVO.titleList = std::move(fields);
  isChangeTit = false;
  showTit();
  newPanelCloseBtnHandler();
}

void CreatTemp::newPanelCloseBtnHandler() {
  // Also resets biaoNameStr through FillNewPanel, so the next new field does not inherit a link.
  clearNewPanel();
  Hide(*newPanel);
}

}  // namespace tables
