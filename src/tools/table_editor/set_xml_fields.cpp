// The table editor's field rows, and the linked tables that their pickers offer.

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "tools/table_editor/editor_main.h"
#include "tools/table_editor/set_xml.h"
#include "tools/table_editor/txt_main.h"
#include "tools/table_model/links.h"
#include "tools/table_model/xml_table_file.h"

namespace tables {
namespace {

std::vector<GLListVO> OrNone(const std::vector<GLListVO>* rows) {
  return rows ? *rows : std::vector<GLListVO>();
}

}  // namespace

void SetXML::setType() {
  glDic.clear();
  glTypeDic.clear();
  linkStamps_.clear();
  for (const TitleVO& field : xmlTempVO.titleList)
    if (!field.biaoName.empty() && glTypeDic.try_emplace(field.biaoName).second)
      Attempt([&] { setGLDic(field.biaoName); });
}

void SetXML::setGLDic(const std::string& biaoName) {
  glDic.erase(biaoName);
  glTypeDic[biaoName] = {};
  const XMLTempVO* linked = FindTemplate(TxtMain::TEMPJSONLIST, biaoName);
  if (!linked || linked->keyField().empty()) return;
  const std::string path = EditorMain::workFolder().TablePath(biaoName);
  linkStamps_[biaoName] = engine::StampOf(path);  // Before the reading, so a change shows later.
  if (!engine::FileExists(path)) return;

  std::vector<GLListVO> rows = engine::InPlace("关联表读取失败，已有的关联值保持不变", [&] {
    return XMLTableFile::ParseLinks(engine::ReadText(path), path, *linked);
  });
  // The key field has been renamed since the table was saved: its rows cannot be told apart.
  if (!rows.empty() && std::ranges::count(rows, "", &GLListVO::key) == std::ssize(rows)) return;
  if (!rows.empty()) glTypeDic[biaoName] = linked->typeDic;
  glDic[biaoName] = std::move(rows);
}

void SetXML::ReadLinksAgainIfChanged() {
  for (const auto& [biaoName, stamp] : std::map(linkStamps_)) {
    if (engine::StampOf(EditorMain::workFolder().TablePath(biaoName)) == stamp) continue;
    const std::optional<std::vector<GLListVO>> before =
        glDic.contains(biaoName) ? std::optional(glDic[biaoName]) : std::nullopt;
    const Categories categories = glTypeDic[biaoName];
    Attempt([&] { setGLDic(biaoName); });
    const std::optional<std::vector<GLListVO>> after =
        glDic.contains(biaoName) ? std::optional(glDic[biaoName]) : std::nullopt;
    if (after == before && glTypeDic[biaoName] == categories) continue;
    // The pickers offer the rows now on disk, and keep what they hold: a save then says whether
    // a row that they link to has gone.
    for (size_t i = 0; i < xmlTempVO.titleList.size() && i < titObjList.size(); ++i)
      if (xmlTempVO.titleList[i].biaoName == biaoName)
        dynamic_cast<LinkPicker&>(*titObjList[i])
            .Offer(OrNone(LinkedRows(xmlTempVO.titleList[i])), glTypeDic[biaoName]);
  }
}

void SetXML::CheckLinks(const Row& row) const {
  for (const TitleVO& field : xmlTempVO.titleList) {
    const std::vector<GLListVO>* linked = LinkedRows(field);
    const std::string value = row.ValueOr(field.titName);
    if (!linked || value.empty()) continue;
    const std::vector<std::string> keys =
        field.isMore == 0 ? std::vector{value} : engine::Split(value, kLinkSeparator);
    for (const std::string& key : keys)
      if (!key.empty() && std::ranges::find(*linked, key, &GLListVO::key) == linked->end())
        throw engine::Error("字段“{}”链接的行“{}”已不在表 {} 中，请重新选择", field.titName, key,
                            field.biaoName);
  }
}

const std::vector<GLListVO>* SetXML::LinkedRows(const TitleVO& field) const {
  const auto found = glDic.find(field.biaoName);
  return found == glDic.end() ? nullptr : &found->second;
}

std::string SetXML::StoredValue(const TitleVO& field) const {
  if (isNew) return field.biaoName.empty() ? field.mrValue : "";
  return itemDicList.at(chooseId).ValueOr(field.titName, field.mrValue);
}

void SetXML::showTitObjList() {
  DestroyRows(titObjList);
  if (!isNew && chooseId == kNoRow) return;
  for (const TitleVO& field : xmlTempVO.titleList) {
    FieldRow& row = field.biaoName.empty() ? creatTit1Obj(field)
                    : field.isMore == 0    ? creatTit2Obj(field)
                                           : creatTit3Obj(field);
    row.k->SetText(field.showTitName);
    row.msg->SetText(field.msg);
    row.onEdit.Connect(*this, [this] { saveBtn->SetActive(true); });
  }
  shownValues_ = ReadFieldRows();
  msgTable->LayOut();
  ScrollToStart(*msgTable);
}

FieldRow& SetXML::creatTit1Obj(const TitleVO& field) {
  Tit1ObjClass& row = AddRow(titObjList, *tit1Obj, msgTable->object());
  row.init(StoredValue(field));
  return row;
}

FieldRow& SetXML::creatTit2Obj(const TitleVO& field) {
  Tit2ObjClass& row = AddRow(titObjList, *tit2Obj, msgTable->object());
  const std::vector<GLListVO>* linked = LinkedRows(field);
  row.init(OrNone(linked), glTypeDic[field.biaoName],
           ResolveLink(StoredValue(field), linked).value_or(GLListVO()));
  return row;
}

FieldRow& SetXML::creatTit3Obj(const TitleVO& field) {
  Tit3ObjClass& row = AddRow(titObjList, *tit3Obj, msgTable->object());
  const std::vector<GLListVO>* linked = LinkedRows(field);
  row.init(OrNone(linked), glTypeDic[field.biaoName], ResolveLinks(StoredValue(field), linked));
  return row;
}

Row SetXML::ReadFieldRows() const {
  Row row;
  for (size_t i = 0; i < xmlTempVO.titleList.size(); ++i)
    row[xmlTempVO.titleList[i].titName] = titObjList.at(i)->value();
  return row;
}

}  // namespace tables
