#include "tools/table_model/checks.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/base/xml.h"

namespace tables {
namespace {

using engine::Error;

// Bytes. File systems allow 255, and the extension and the suffix of a file being written follow.
constexpr size_t kMaxNameLength = 200;

bool FitsFileName(unsigned char c) {
  return c >= ' ' && std::string_view(R"(/\:*?"<>|)").find(c) == std::string_view::npos;
}

// Windows opens a device instead of a file for these, with any extension.
bool IsDeviceName(std::string_view tempName) {
  std::string stem = engine::ToLower(tempName.substr(0, tempName.find('.')));
  stem.erase(stem.find_last_not_of(' ') + 1);
  if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul") return true;
  return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) &&
         stem[3] >= '0' && stem[3] <= '9';
}

void CheckValue(std::string_view fieldName, std::string_view value) {
  if (!engine::IsXmlText(value)) throw Error("字段“{}”的值含有 XML 无法保存的字符", fieldName);
}

void CheckPackable(std::string_view text) {
  if (text.find_first_of(",=|@") != std::string_view::npos)
    throw Error("分类的编号和名称不能含有 , = | @ ：“{}”", text);
}

}  // namespace

void CheckFileName(std::string_view tempName) {
  if (tempName.empty()) throw Error("表名不能为空");
  if (tempName.size() > kMaxNameLength) throw Error("表名太长，不能用作文件名");
  if (tempName == "." || tempName == ".." || !std::ranges::all_of(tempName, FitsFileName))
    throw Error(R"(表名“{}”不能用作文件名（不能含有 / \ : * ? " < > |）)", tempName);
}

void CheckFields(std::span<const TitleVO> fields) {
  for (size_t i = 0; i < fields.size(); ++i) CheckField(fields[i], fields.first(i));
}

void CheckField(const TitleVO& field, std::span<const TitleVO> others) {
  if (!engine::IsXmlName(field.titName))
    throw Error("字段名“{}”不是合法的 XML 名称（以字母或下划线开头，不含空格）", field.titName);
  if (std::ranges::count(others, field.titName, &TitleVO::titName) > 0)
    throw Error("字段名“{}”重复了", field.titName);
  CheckValue(field.titName, field.mrValue);
}

void CheckCategories(const Categories& categories) {
  for (const auto& [code, label] : categories) {
    CheckPackable(code);
    CheckPackable(label);
  }
}

void CheckSubCategories(const SubCategories& subCategories) {
  for (const auto& [parent, children] : subCategories) {
    CheckPackable(parent);
    CheckCategories(children);
  }
}

void CheckTemplate(const XMLTempVO& record, std::span<const XMLTempVO> others) {
  CheckFileName(record.tempName);
  // Not part of CheckFileName, so that such a table made on another system can still be opened.
  if (IsDeviceName(record.tempName))
    throw Error("表名“{}”在 Windows 上是设备名，不能用作文件名", record.tempName);
  // On Windows and macOS, two names that differ only in case would share one table file.
  for (const XMLTempVO& other : others)
    if (engine::ToLower(other.tempName) == engine::ToLower(record.tempName))
      throw Error("表名“{}”已被模板“{}”使用", other.tempName, other.showName);
  CheckFields(record.titleList);
  if (record.isCreatType == 1) CheckCategories(record.typeDic);
  if (record.isCreatChildType == 1) CheckSubCategories(record.childTypeDic);
}

void CheckRow(const Row& row, std::string_view keyField) {
  for (const auto& [name, value] : row) CheckValue(name, value);
  if (!keyField.empty() && !engine::ParseInt(row.ValueOr(keyField)))
    throw Error("主键“{}”必须是整数，而不是“{}”", keyField, row.ValueOr(keyField));
}

}  // namespace tables
