#include "tools/table_editor/set_xml.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/scene/scene.h"
#include "platform/ui/scroll_view.h"
#include "tools/table_editor/creat_temp.h"
#include "tools/table_editor/editor_main.h"
#include "tools/table_editor/txt_main.h"
#include "tools/table_model/checks.h"
#include "tools/table_model/rows.h"
#include "tools/table_model/xml_table_file.h"

namespace tables {
namespace {

constexpr float kCoverSeconds = 1;
constexpr float kChosenAlpha = 0.5F;

bool Matches(const Row& row, std::string_view field, const std::optional<std::string>& code) {
  const std::string* value = row.Find(field);
  return !code || (value && *value == *code);
}

// Nothing for "all".
std::optional<std::string> ChosenCode(const engine::PopupList& filter,
                                      const Categories& categories) {
  const std::string* code = categories.FindKeyOf(filter.value());
  if (filter.value() == kAllCategories || !code) return std::nullopt;
  return *code;
}

// A row of the list has its button at or below it.
BtnClass& ButtonOf(const SceneObject& row) {
  BtnClass* btn = row.GetComponentInTree<BtnClass>(engine::Inactive::Include);
  if (!btn) throw engine::Error("row \"{}\" has no button", row.path());
  return *btn;
}

}  // namespace

ENGINE_DESCRIBE(SetXML) {
  ENGINE_FIELDS(titleTxt, fileTxt, countTxt, rowTxt, typeListObj, childTypeListObj);
  ENGINE_FIELDS(backBtn, addBtn, saveBtn, copyBtn, deleteItembtn, changeBtn, deleteBtn);
  ENGINE_FIELDS(itemTable, msgTable, tit1Obj, tit2Obj, tit3Obj);
  type.Method("reInit", &SetXML::reInit);
  type.Method("deleteHandler", &SetXML::deleteHandler);
}

std::string SetXML::tablePath() const {
  return EditorMain::workFolder().TablePath(xmlTempVO.tempName);
}

std::string SetXML::dicListToXML() const { return XMLTableFile::ToText(itemDicList); }

std::string SetXML::dicListToTxt() const { return ToTabText(itemDicList, xmlTempVO.titleList); }

void SetXML::creatXML() {
  CheckFields(xmlTempVO.titleList);  // An old store may hold names that would spoil the file.
  file_.Write(tablePath(), dicListToXML());
  Invoke("reInit", kCoverSeconds);
}

void SetXML::OnStart() {
  AccessCodeScreen::OnStart();
  itemTable->onItemRefresh = [this](SceneObject& row, int index) {
    creatItemObj(ButtonOf(row), shownRows_.at(index));
    ListButtonsInView();
  };
  Bind(*backBtn, &SetXML::backBtnHandler);
  Bind(*addBtn, &SetXML::addBtnHandler);
  Bind(*saveBtn, &SetXML::saveBtnHandler);
  Bind(*copyBtn, &SetXML::copyBtnHandler);
  Bind(*deleteItembtn, &SetXML::deleteItembtnHandler);
  Bind(*changeBtn, &SetXML::changeBtnHandler);
  Bind(*deleteBtn, &SetXML::deleteBtnHandler);

  if (const XMLTempVO* found = FindTemplate(TxtMain::TEMPJSONLIST, TEMPNAME)) xmlTempVO = *found;
  showKey = xmlTempVO.displayField();
  keyTitName = xmlTempVO.keyField();
  titleTxt->SetText(xmlTempVO.showName);

  OfferCategories(*typeListObj, xmlTempVO.typeDic);
  OfferCategories(*childTypeListObj, {});
  // A filter shows the rows as they are on disk, and applies to them all the same.
  typeListObj->onChange.Connect(*this, [this] {
    Attempt([this] { ReadAgainIfChanged(Then::GoOn); });
    YourFunction();
  });
  childTypeListObj->onChange.Connect(*this, [this] {
    Attempt([this] { ReadAgainIfChanged(Then::GoOn); });
    childYourFunction();
  });

  setType();
  init();  // Last, so that the notice is about this table if a linked one is damaged too.
  saveBtn->SetActive(false);
}

void SetXML::OnUpdate() {
  if (std::exchange(isDelete, false)) backBtnHandler();
}

void SetXML::init() {
  Attempt([this] { ReadRows(); });
}

bool SetXML::ReadRows() {
  std::vector<Row> rows;
  std::exception_ptr failure;
  try {
    const std::string path = tablePath();
    fileTxt->SetText(path);
    file_.Read(path, [&](std::string_view text) {
      rows = XMLTableFile::Parse(text, path, xmlTempVO.titleList);
    });
  } catch (...) {
    failure = std::current_exception();
  }
  const bool changed = rows != itemDicList;
  if (changed) {  // Not what was saved, so the chosen index may name another row.
    const bool sameChosenRow =
        ShowsChosenRow() && chooseId < std::ssize(rows) && rows[chooseId] == itemDicList[chooseId];
    itemDicList = std::move(rows);
    if (isNew)
      chooseId = kNoRow;  // The row being added keeps what has been typed.
    else if (!sameChosenRow)
      btnObjHandler(kNoRow);
  }
  showList();
  if (failure) {
    countTxt->SetText("无法读取");
    std::rethrow_exception(failure);
  }
  return changed;
}

void SetXML::ReadAgainIfChanged(Then then) {
  if (file_.Changed(tablePath()) && ReadRows())
    throw engine::Error("文件已在别处被修改，已重新读取{}：{}",
                        then == Then::Stop ? "，这次操作没有执行" : "", tablePath());
}

void SetXML::reInit() {
  Hide(*mask);
  if (glTypeDic.contains(xmlTempVO.tempName)) setType();  // A table may link to itself.
  init();
  RevealChosenRow();
}

bool SetXML::PassesFilters(const Row& row) const {
  return Matches(row, xmlTempVO.typeName, typeKey) &&
         Matches(row, xmlTempVO.childTypeName, childTypeKey);
}

void SetXML::showList() {
  shownRows_.clear();
  for (int id = 0; id < std::ssize(itemDicList); ++id)
    if (PassesFilters(itemDicList[id])) shownRows_.push_back(id);
  itemTable->SetCount(static_cast<int>(shownRows_.size()));
  ListButtonsInView();  // Buttons below the last row have gone.
  countTxt->SetText(typeKey ? fmt::format("{} / {} 行", shownRows_.size(), itemDicList.size())
                            : fmt::format("{} 行", itemDicList.size()));
  if (ShowsChosenRow() && !PassesFilters(itemDicList.at(chooseId)))
    btnObjHandler(kNoRow);  // A row out of sight must not be the one that a delete removes.
  else
    ShowChoice();
}

void SetXML::creatItemObj(BtnClass& btn, int id) {
  btn.label->SetText(itemDicList.at(id).ValueOr(showKey));
  btn.id = id;
  MarkChoice(btn);
  Bind(btn.object(), [this, button = Handle<BtnClass>(&btn)] {
    ReadAgainIfChanged();
    btnObjHandler(button->id);
  });
}

void SetXML::ListButtonsInView() {
  itemObjList.clear();
  for (SceneObject* row : itemTable->object().children())
    if (row->activeItself()) itemObjList.emplace_back(ButtonOf(*row));
  std::ranges::sort(itemObjList, {}, [](const Handle<BtnClass>& btn) { return btn->id; });
}

void SetXML::MarkChoice(BtnClass& btn) const {
  btn.ban->SetAlpha(ShowsChosenRow() && btn.id == chooseId ? kChosenAlpha : 1);
}

void SetXML::RevealChosenRow() {
  const auto chosen = std::ranges::lower_bound(shownRows_, chooseId);
  if (chosen != shownRows_.end() && *chosen == chooseId)
    itemTable->Reveal(static_cast<int>(chosen - shownRows_.begin()));
}

void SetXML::YourFunction() {
  typeKey = ChosenCode(*typeListObj, xmlTempVO.typeDic);
  OfferCategories(*childTypeListObj,
                  typeKey ? xmlTempVO.childTypeDic.ValueOr(*typeKey) : Categories());
  childYourFunction();
}

void SetXML::childYourFunction() {
  childTypeKey = typeKey ? ChosenCode(*childTypeListObj, xmlTempVO.childTypeDic.ValueOr(*typeKey))
                         : std::nullopt;
  showList();
  ScrollToStart(*itemTable);
}

void SetXML::btnObjHandler(int id) {
  isNew = false;
  chooseId = id < std::ssize(itemDicList) ? id : kNoRow;
  showTitObjList();
  saveBtn->SetActive(chooseId != kNoRow);
  ShowChoice();
}

void SetXML::ShowChoice() {
  for (const Handle<BtnClass>& btn : itemObjList) MarkChoice(*btn);
  copyBtn->SetActive(ShowsChosenRow());
  deleteItembtn->RequireComponent<engine::Button>().SetInteractable(ShowsChosenRow());
  rowTxt->SetText(ShowsChosenRow() ? fmt::format("第 {} 行", chooseId + 1)
                  : isNew          ? "新的一行（尚未保存）"
                                   : "在左侧选择一行，或添加一行");
}

void SetXML::addBtnHandler() {
  ReadAgainIfChanged();
  file_.CheckWritable(tablePath());
  isNew = true;
  showTitObjList();
  saveBtn->SetActive(true);
  ShowChoice();
}

void SetXML::copyBtnHandler() {
  if (isNew) return;
  ReadAgainIfChanged();
  isNew = true;
  ScrollToStart(*msgTable);
  saveBtn->SetActive(true);
  ShowChoice();
}

void SetXML::saveBtnHandler() {
  if (!isNew && chooseId == kNoRow) return;
  ReadAgainIfChanged();
  Row row = ReadFieldRows();
  CheckRow(row, keyTitName);

  std::vector<Row> rows = itemDicList;
  size_t index = isNew ? rows.size() : chooseId;
  (isNew ? rows.emplace_back() : rows.at(index)) = std::move(row);
  if (!keyTitName.empty()) index = SortByKey(rows, keyTitName, index);
  Commit(std::move(rows));

  chooseId = static_cast<int>(index);
  isNew = false;
  saveBtn->SetActive(false);  // Until a field is edited again.
  if (!PassesFilters(itemDicList.at(index))) btnObjHandler(kNoRow);  // It has left the list.
}

void SetXML::deleteItembtnHandler() {
  if (isNew || chooseId == kNoRow) return;
  ReadAgainIfChanged();
  std::vector<Row> rows = itemDicList;
  rows.erase(rows.begin() + chooseId);
  Commit(std::move(rows));
  // The number now names the next row; the next one that the list shows is chosen. A save must not
  // give it the values of the deleted one.
  const auto next = std::find_if(itemDicList.begin() + chooseId, itemDicList.end(),
                                 [this](const Row& row) { return PassesFilters(row); });
  btnObjHandler(next == itemDicList.end() ? kNoRow : static_cast<int>(next - itemDicList.begin()));
}

void SetXML::Commit(std::vector<Row> rows) {
  QuillFramework::ReplaceAndSave(itemDicList, std::move(rows), [this] { creatXML(); });
  Show(*mask);
}

void SetXML::changeBtnHandler() {
  TxtMain::CheckStoreWritable();
  pwType = Unlocks::ChangeTemplate;
  AskForCode(fmt::format("修改模板“{}”需要口令。", xmlTempVO.showName));
}

void SetXML::deleteBtnHandler() {
  TxtMain::CheckStoreWritable();
  pwType = Unlocks::DeleteTemplate;
  AskForCode(fmt::format("删除模板“{}”需要口令。它的表文件和代码文件会保留。", xmlTempVO.showName));
}

void SetXML::OnUnlocked() {
  if (pwType == Unlocks::DeleteTemplate) return DeleteTemplate();
  CreatTemp::TEMPNAME = TEMPNAME;
  engine::Scene::Load("CreatTemp");
}

void SetXML::DeleteTemplate() {
  std::vector<XMLTempVO> templates = TxtMain::TEMPJSONLIST;
  const auto found = std::ranges::find(templates, TEMPNAME, &XMLTempVO::tempName);
  if (found == templates.end()) return;
  templates.erase(found);
  TxtMain::Commit(std::move(templates));
  closePWBtnHandler();
  Show(*mask);
  Invoke("deleteHandler", kCoverSeconds);
}

void SetXML::backBtnHandler() { engine::Scene::Load("TxtMain"); }

}  // namespace tables
