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
std::optional<std::string> ChosenCode(const std::string& item, const Categories& categories) {
  const std::string* code = categories.FindKeyOf(item);
  if (item == kAllCategories || !code) return std::nullopt;
  return *code;
}

// Sets a flag for as long as it lives.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  ~Raised() { flag_ = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  bool& flag_;
};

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
  typeListObj->onChange.Connect(*this, [this] { OnFilterChosen(*typeListObj); });
  childTypeListObj->onChange.Connect(*this, [this] { OnFilterChosen(*childTypeListObj); });

  setType();
  init();  // Last, so that the notice is about this table if a linked one is damaged too.
  saveBtn->SetActive(false);
}

void SetXML::OnUpdate() {
  // The question about unsaved work came before the code was asked for.
  if (std::exchange(isDelete, false)) engine::Scene::Load("TxtMain");
}

void SetXML::init() {
  if (Attempt([this] { ReadRows(); })) TellRepeatedKeys();
}

void SetXML::TellRepeatedKeys() {
  if (const std::string repeated = RepeatedKeys(itemDicList, keyTitName); !repeated.empty())
    Tell(repeated);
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
    // The chosen row keeps what has been typed if it is still there as it was, wherever it is now;
    // at its old place first, since rows may be alike.
    int sameChosenRow = kNoRow;
    if (ShowsChosenRow()) {
      const Row& chosen = itemDicList[chooseId];
      if (chooseId < std::ssize(rows) && rows[chooseId] == chosen)
        sameChosenRow = chooseId;
      else if (const auto found = std::ranges::find(rows, chosen); found != rows.end())
        sameChosenRow = static_cast<int>(found - rows.begin());
    }
    itemDicList = std::move(rows);
    if (isNew)
      chooseId = kNoRow;  // The row being added keeps what has been typed.
    else if (sameChosenRow != kNoRow)
      chooseId = sameChosenRow;
    else
      btnObjHandler(kNoRow);
  }
  showList();
  if (failure) {
    countTxt->SetText("无法读取");
    std::rethrow_exception(failure);
  }
  return changed;
}

void SetXML::ReadAgainIfChanged() {
  ReadLinksAgainIfChanged();
  if (file_.Changed(tablePath()) && ReadRows()) {
    RevealChosenRow();
    throw engine::Error("文件已在别处被修改，已重新读取，这次操作没有执行：{}", tablePath());
  }
}

void SetXML::reInit() {
  Hide(*mask);
  Attempt([this] { ReadLinksAgainIfChanged(); });  // A table may link to itself.
  init();
  RevealChosenRow();
}

bool SetXML::HasUnsavedWork() const {
  return !titObjList.empty() && ReadFieldRows() != shownValues_;
}

bool SetXML::PassesFilters(const Row& row) const {
  return PassesFilters(row, typeKey, childTypeKey);
}

bool SetXML::PassesFilters(const Row& row, const std::optional<std::string>& type,
                           const std::optional<std::string>& childType) const {
  return Matches(row, xmlTempVO.typeName, type) && Matches(row, xmlTempVO.childTypeName, childType);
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
    ChooseRow(button->id);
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

void SetXML::OnFilterChosen(engine::PopupList& filter) {
  if (showingFilters_) return;
  const bool isType = &filter == typeListObj.get();
  const std::string chosen = filter.value();
  ShowFilters(typeShown_, childTypeShown_);  // Until the choice applies.
  Act([this, isType, chosen] {
    ReadAgainIfChanged();
    const std::optional<std::string> type =
        isType ? ChosenCode(chosen, xmlTempVO.typeDic) : typeKey;
    const std::optional<std::string> childType =
        isType || !typeKey ? std::nullopt
                           : ChosenCode(chosen, xmlTempVO.childTypeDic.ValueOr(*typeKey));
    const auto apply = [this, isType, chosen] {
      const Raised raised(showingFilters_);
      if (isType) {
        typeListObj->SetValue(chosen);
        YourFunction();
      } else {
        childTypeListObj->SetValue(chosen);
        childYourFunction();
      }
    };
    if (ShowsChosenRow() && !PassesFilters(itemDicList.at(chooseId), type, childType))
      AskBeforeDropping("筛选", apply);
    else
      apply();
  });
}

void SetXML::ShowFilters(const std::string& type, const std::string& childType) {
  const Raised raised(showingFilters_);
  typeListObj->SetValue(type);
  childTypeListObj->SetValue(childType);
}

void SetXML::YourFunction() {
  typeKey = ChosenCode(typeListObj->value(), xmlTempVO.typeDic);
  OfferCategories(*childTypeListObj,
                  typeKey ? xmlTempVO.childTypeDic.ValueOr(*typeKey) : Categories());
  childYourFunction();
}

void SetXML::childYourFunction() {
  childTypeKey =
      typeKey ? ChosenCode(childTypeListObj->value(), xmlTempVO.childTypeDic.ValueOr(*typeKey))
              : std::nullopt;
  typeShown_ = typeListObj->value();
  childTypeShown_ = childTypeListObj->value();
  showList();
  ScrollToStart(*itemTable);
}

void SetXML::ChooseRow(int id) {
  const bool same = ShowsChosenRow() && id == chooseId;
  AskBeforeDropping(same ? "重新显示这一行" : "选择另一行", [this, id] {
    ReadAgainIfChanged();  // While the question was open, the row may have moved.
    btnObjHandler(id);
  });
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
  AskBeforeDropping("添加一行", [this] {
    isNew = true;
    showTitObjList();
    saveBtn->SetActive(true);
    ShowChoice();
  });
}

void SetXML::copyBtnHandler() {
  if (isNew) return;
  ReadAgainIfChanged();
  AskBeforeDropping("复制此行", [this] {
    if (HasUnsavedWork()) showTitObjList();  // The copy starts from the row as it is stored.
    isNew = true;
    ScrollToStart(*msgTable);
    saveBtn->SetActive(true);
    ShowChoice();
  });
}

void SetXML::saveBtnHandler() {
  if (!isNew && chooseId == kNoRow) return;
  ReadAgainIfChanged();
  Row row = ReadFieldRows();
  CheckRow(row, xmlTempVO.titleList);
  CheckKeyIsFree(row, itemDicList, isNew ? std::nullopt : std::optional<size_t>(chooseId),
                 keyTitName, showKey);
  CheckLinks(row);

  std::vector<Row> rows = itemDicList;
  size_t index = isNew ? rows.size() : chooseId;
  (isNew ? rows.emplace_back() : rows.at(index)) = row;
  if (!keyTitName.empty()) index = SortByKey(rows, keyTitName, index);
  Commit(std::move(rows));
  shownValues_ = std::move(row);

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
  AskBeforeDropping("修改模板", [this] {
    pwType = Unlocks::ChangeTemplate;
    AskForCode(fmt::format("修改模板“{}”需要口令。", xmlTempVO.showName));
  });
}

void SetXML::deleteBtnHandler() {
  TxtMain::CheckStoreWritable();
  AskBeforeDropping("删除模板", [this] {
    pwType = Unlocks::DeleteTemplate;
    AskForCode(
        fmt::format("删除模板“{}”需要口令。它的表文件和代码文件会保留。", xmlTempVO.showName));
  });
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

void SetXML::backBtnHandler() {
  AskBeforeDropping("返回", [] { engine::Scene::Load("TxtMain"); });
}

}  // namespace tables
