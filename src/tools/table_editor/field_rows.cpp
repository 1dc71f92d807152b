/*
 * Fills the rows that edit single values and links. LinkPicker offers rows in a pop-up narrowed by
 * a category filter, and passes the chosen row, or null for the empty entry, to childYourFunction.
 * Tit2ObjClass keeps one linked key, while Tit3ObjClass collects several in keyList. Edits are
 * announced through onEdit.
 */
#include "tools/table_editor/field_rows.h"

#include "platform/base/describe.h"
#include "tools/table_model/links.h"

namespace tables {

ENGINE_DESCRIBE(FieldRow) { ENGINE_FIELDS(k, msg); }
ENGINE_DESCRIBE(Tit1ObjClass) { ENGINE_FIELDS(v); }
ENGINE_DESCRIBE(LinkPicker) { ENGINE_FIELDS(v_type, v); }
ENGINE_DESCRIBE(Tit2ObjClass) {}
ENGINE_DESCRIBE(Tit3ObjClass) { ENGINE_FIELDS(v_txt, addBtn, clearBtn); }

void OfferCategories(engine::PopupList& filter, const Categories& categories) {
  filter.items = {kAllCategories};
  for (const auto& [code, label] : categories) filter.items.push_back(label);
  filter.SetValue(kAllCategories);
}

void Tit1ObjClass::init(std::string text) {
  v->SetValue(std::move(text));
  // Connected after SetValue, so that filling the row does not count as an edit.
  v->onChange.Set(*this, [this] { onEdit.Emit(); });
}

void LinkPicker::showPopup(std::vector<GLListVO> rows, Categories categories) {
  list = std::move(rows);
  glTypeDic = std::move(categories);
  OfferCategories(*v_type, glTypeDic);
  // Called directly because the filter's handler is connected only afterwards. It must also follow
  // the new `list` at once, since offered_ still points into the old rows.
  YourFunction();
  v_type->onChange.Set(*this, [this] { YourFunction(); });
  // Not onChange: another row may have the name that is showing, or no name like the empty entry.
  v->onSelect.Set(*this, [this] { childYourFunction(offered_.at(v->index())); });
}

void LinkPicker::Offer(std::vector<GLListVO> rows, Categories categories) {
  // The old choice has to go first, because showPopup replaces the rows it came from.
  Forget();
  showPopup(std::move(rows), std::move(categories));
}

void LinkPicker::SelectRow(const GLListVO& row) {
  // Starts at 1 because entry 0 is the null of the empty entry. The whole row is compared, not
  // just its name, and without a match the selection stays as it is.
  for (int i = 1; i < std::ssize(offered_); ++i)
    if (*offered_[i] == row) return v->Select(i);
}

void LinkPicker::YourFunction() {
  const std::string& category = v_type->value();
  const auto isInCategory = [&](const GLListVO& row) {
    // A row carries a category code, while the filter shows labels. If code 3 is labelled Tools, a
    // row with typeName 3 passes when Tools is chosen; a row with an empty or unknown code appears
    // only under kAllCategories.
    const std::string* label = glTypeDic.Find(row.typeName);
    return !row.typeName.empty() && label && *label == category;
  };
  v->items = {""};
  // Grows in step with v->items, so a pop-up index finds its row. If only the third of three rows
  // passes the filter, entry 1 is that third row.
  offered_ = {nullptr};
  for (const GLListVO& row : list) {
    if (category != kAllCategories && !isInCategory(row)) continue;
    v->items.push_back(row.showName);
    offered_.push_back(&row);
  }
}

void Tit2ObjClass::init(std::vector<GLListVO> rows, Categories categories, const GLListVO& linked) {
  // Key and name are set before the search, so a link whose row is not among `rows` still shows
  // its name and keeps its key.
  key = linked.key;
  v->SetValue(linked.showName);
  showPopup(std::move(rows), std::move(categories));
  if (!key.empty()) SelectRow(linked);
}

void Tit2ObjClass::childYourFunction(const GLListVO* chosen) {
  key = chosen ? chosen->key : "";
  onEdit.Emit();
}

void Tit3ObjClass::init(std::vector<GLListVO> rows, Categories categories,
                        std::vector<GLListVO> linked) {
  OnRelease(*addBtn, [this] { addBtnHandler(); });
  OnRelease(*clearBtn, [this] { clearBtnHandler(); });
  showPopup(std::move(rows), std::move(categories));
  keyList = std::move(linked);
  setVList();
}

void Tit3ObjClass::Forget() {
  nowVO = nullptr;
  v->SetValue("");
}

void Tit3ObjClass::setVList() {
  // Both texts come from the same list, so keys and names stay in the same order.
  key = JoinLinks(keyList, &GLListVO::key);
  v_txt->SetText(JoinLinks(keyList, &GLListVO::showName));
  onEdit.Emit();
}

void Tit3ObjClass::addBtnHandler() {
  if (!nowVO) return;
  // Stores a copy, so the link remains when other rows are offered later.
  keyList.push_back(*nowVO);
  setVList();
}

void Tit3ObjClass::clearBtnHandler() {
  keyList.clear();
  setVList();
}

}  // namespace tables
