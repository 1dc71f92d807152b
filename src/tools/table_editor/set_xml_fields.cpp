// The table editor's field rows, and the linked tables that their pickers offer.

#include <algorithm>

#include "platform/base/files.h"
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
  for (const TitleVO& field : xmlTempVO.titleList)
    if (!field.biaoName.empty() && glTypeDic.try_emplace(field.biaoName).second)
      Attempt([&] { setGLDic(field.biaoName); });
}

void SetXML::setGLDic(const std::string& biaoName) {
  const XMLTempVO* linked = FindTemplate(TxtMain::TEMPJSONLIST, biaoName);
  if (!linked || linked->keyField().empty()) return;
  const std::string path = EditorMain::workFolder().TablePath(biaoName);
  if (!engine::FileExists(path)) return;

  std::vector<GLListVO> rows = engine::InPlace("关联表读取失败，已有的关联值保持不变", [&] {
    return XMLTableFile::ParseLinks(engine::ReadText(path), path, *linked);
  });
  // The key field has been renamed since the table was saved: its rows cannot be told apart.
  if (!rows.empty() && std::ranges::count(rows, "", &GLListVO::key) == std::ssize(rows)) return;
  if (!rows.empty()) glTypeDic[biaoName] = linked->typeDic;
  glDic[biaoName] = std::move(rows);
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
