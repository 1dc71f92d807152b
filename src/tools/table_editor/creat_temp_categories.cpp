// The template editor's panel for categories and sub-categories.

#include <algorithm>
#include <numeric>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "tools/table_editor/creat_temp.h"
#include "tools/table_model/checks.h"

namespace tables {
namespace {

// A slip of the finger in a count must not freeze the tool, with the unsaved template in it.
constexpr size_t kMaxRows = 2000;

size_t ParseCount(std::string_view text, std::string_view what) {
  // Negative counts become 0. Without that, -1 would turn into a huge number in the conversion to
  // size_t.
  return std::max(0, ParseInteger(text, what));
}

void CheckRowCount(size_t rows) {
  if (rows > kMaxRows) throw engine::Error("一次最多编辑 {} 个分类，而不是 {} 个", kMaxRows, rows);
}

void ShowCategory(TypeObjClass& row, const Categories::Entry& category) {
  row.k->SetValue(category.first);
  row.v->SetValue(category.second);
}

}  // namespace

void CreatTemp::typeSetBtnHandler() {
  if (!isCreatType->value()) return;
  // The rows are built before the panel is shown, so a bad count throws while the panel is still
  // closed.
  initTypePanel();
  OpenTypePanel(TypePanelKind::Categories, "分类：编号、名称");
}

void CreatTemp::childTypeSetBtnHandler() {
  if (!isCreatChildType->value()) return;
  initChildTypePanel();
  OpenTypePanel(TypePanelKind::SubCategories, "子分类：所属分类的编号、编号、名称");
}

void CreatTemp::OpenTypePanel(TypePanelKind kind, std::string title) {
  // Tells typePanelOKBtnHandler which of the two row lists to read.
  type = kind;
  typePanelTitle->SetText(std::move(title));
  isTypeRefresh = true;
  ScrollToStart(*typePanelGrid);
  Show(*typePanel);
}

void CreatTemp::initTypePanel() {
  const size_t count = ParseCount(typeNum->value(), "分类数量");
  CheckRowCount(count);
  // The count on the form decides the number of rows, not the stored map. With three stored
  // categories, a count of 5 adds two empty rows, while a count of 2 shows the first two, and OK
  // then replaces the map with just those.
  for (size_t i = 0; i < count; ++i)
    ShowCategory(AddRow(typeList, *typeObj, typePanelGrid->object()),
                 xmlTempVO.typeDic.EntryOrEmpty(i));
}

void CreatTemp::initChildTypePanel() {
  std::vector<size_t> counts;
  for (const std::string& piece : engine::Split(childTypeNum->value(), ','))
    counts.push_back(ParseCount(piece, "每个子分类数量"));
  // Counts beyond the number of categories are dropped: "2,3,4" with two categories leaves 2 and
  // 3, which makes five rows. The minimum keeps resize from adding zeros when there are fewer
  // counts than categories.
  counts.resize(std::min(counts.size(), ParseCount(typeNum->value(), "分类数量")));
  CheckRowCount(std::reduce(counts.begin(), counts.end()));

  for (size_t category = 0; category < counts.size(); ++category) {
    const auto [parent, children] = xmlTempVO.childTypeDic.EntryOrEmpty(category);
    for (size_t i = 0; i < counts[category]; ++i) {
      ChildTypeObjClass& row = AddRow(childTypeList, *childTypeObj, typePanelGrid->object());
      // A row beyond the stored children starts with an empty parent code for the user to fill in.
      // With two children stored and a count of 3, the third row is blank.
      row.pk->SetValue(i < children.size() ? parent : "");
      ShowCategory(row, children.EntryOrEmpty(i));
    }
  }
}

void CreatTemp::clearTypePanel() {
  DestroyRows(typeList);
  DestroyRows(childTypeList);
}

void CreatTemp::typePanelOKBtnHandler() {
  if (type == TypePanelKind::Categories) {
    Categories map;
    for (const auto& row : typeList) map[row->k->value()] = row->v->value();
    // Checked before the move, so a throw keeps the old map and leaves the panel open with the
    // typed rows.
    CheckCategories(map);
    xmlTempVO.typeDic = std::move(map);
  } else {
    SubCategories map;
    for (const auto& row : childTypeList) map[row->pk->value()][row->k->value()] = row->v->value();
    CheckSubCategories(map);
    xmlTempVO.childTypeDic = std::move(map);
  }
  typePanelCloseBtnHandler();
}

void CreatTemp::typePanelCloseBtnHandler() {
  // AddRow appends, so rows left here would show up again the next time the panel opens.
  clearTypePanel();
  Hide(*typePanel);
}

}  // namespace tables
