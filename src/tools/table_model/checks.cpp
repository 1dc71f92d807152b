#include "tools/table_model/checks.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <variant>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/base/xml.h"
#include "tools/table_model/csharp_names.h"
#include "tools/table_model/links.h"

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

// Two texts that read as one integer are one key; any other text stands for itself.
using KeyValue = std::variant<int, std::string>;

KeyValue KeyOf(const Row& row, std::string_view keyField) {
  const std::string value = row.ValueOr(keyField);
  if (const std::optional<int> number = engine::ParseInt(value)) return *number;
  return value;
}

void CheckCSharpName(std::string_view what, std::string_view name) {
  if (IsCSharpKeyword(name)) throw Error("{}“{}”是 C# 的关键字，生成的 C# 类不能用它", what, name);
  if (!IsCSharpName(name))
    throw Error(
        "{}“{}”不是合法的 C# 名称（以字母或下划线开头，只含字母、数字和下划线；字母指拉丁、希腊、"
        "西里尔字母、汉字、假名或谚文），"
        "生成的 C# 类不能用它",
        what, name);
}

// What the generated class needs beyond what the table file needs.
void CheckGeneratedClass(const XMLTempVO& record) {
  CheckCSharpName("表名", record.tempName);
  for (const TitleVO& field : record.titleList) {
    CheckCSharpName("字段名", field.titName);
    if (field.titName == record.tempName)
      throw Error("字段名“{}”与表名相同，生成的 C# 类不能用它", field.titName);
    if (field.type < 0 || field.type > 3)
      throw Error("字段“{}”的类型是 {}，生成 C# 类只能用 0 到 3", field.titName, field.type);
  }
}

void CheckPackable(std::string_view text) {
  if (text.find_first_of(",=|@") != std::string_view::npos)
    throw Error("分类的编号和名称不能含有 , = | @ ：“{}”", text);
}

}  // namespace

void CheckInteger(std::string_view what, std::string_view value) {
  if (engine::ParseInt(value)) return;
  if (engine::IsIntOutOfRange(value))
    throw Error("{}的值“{}”超出了整数的范围（{} 到 {}）", what, value,
                std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  throw Error("{}必须是整数，而不是“{}”", what, value);
}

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
  for (const TitleVO& field : record.titleList) CheckDefault(field);
  if (record.isCreatCode == 1) CheckGeneratedClass(record);
  if (record.isCreatType == 1) CheckCategories(record.typeDic);
  if (record.isCreatChildType == 1) CheckSubCategories(record.childTypeDic);
}

void CheckDefault(const TitleVO& field) {
  if (field.mrValue.empty() || !field.biaoName.empty()) return;  // Links take no defaults.
  if (field.isKey == 1)
    CheckInteger(fmt::format("主键“{}”的默认值", field.titName), field.mrValue);
  else if (field.type == 0)
    CheckInteger(fmt::format("字段“{}”的默认值", field.titName), field.mrValue);
}

void CheckRow(const Row& row, std::span<const TitleVO> fields) {
  for (const auto& [name, value] : row) CheckValue(name, value);
  const std::string keyField = XMLTempVO{.titleList = {fields.begin(), fields.end()}}.keyField();
  for (const TitleVO& field : fields) {
    const std::string value = row.ValueOr(field.titName);
    if (field.titName == keyField) {
      CheckInteger(fmt::format("主键“{}”", field.titName), value);
    } else if (field.type == 0 && !value.empty()) {
      // The class declares an int, so a multi-link of this type can hold one key only.
      if (!field.biaoName.empty() && field.isMore != 0 && value.find(kLinkSeparator) != value.npos)
        throw Error(
            "字段“{}”的类型是 0（int），只能链接一行，而不是“{}”；要链接多行，请在模板中把它的类型"
            "改为 1 或 2",
            field.titName, value);
      CheckInteger(fmt::format("字段“{}”", field.titName), value);
    }
  }
}

void CheckKeyIsFree(const Row& row, std::span<const Row> rows, std::optional<size_t> replaced,
                    std::string_view keyField, std::string_view displayField) {
  if (keyField.empty()) return;
  const KeyValue key = KeyOf(row, keyField);
  if (replaced && KeyOf(rows[*replaced], keyField) == key) return;  // It keeps its own key.
  for (size_t i = 0; i < rows.size(); ++i)
    if (i != replaced && KeyOf(rows[i], keyField) == key)
      throw Error("主键“{}”的值“{}”已被第 {} 行“{}”使用，一个主键只能标识一行", keyField,
                  row.ValueOr(keyField), i + 1, rows[i].ValueOr(displayField));
}

std::string RepeatedKeys(std::span<const Row> rows, std::string_view keyField) {
  if (keyField.empty()) return "";
  std::map<KeyValue, std::vector<size_t>> rowsByKey;
  for (size_t i = 0; i < rows.size(); ++i) rowsByKey[KeyOf(rows[i], keyField)].push_back(i);
  std::vector<std::string> repeated;
  for (const auto& [key, indices] : rowsByKey) {
    if (indices.size() < 2) continue;
    std::vector<std::string> numbers;
    for (const size_t i : indices) numbers.push_back(std::to_string(i + 1));
    repeated.push_back(fmt::format("“{}”（第 {} 行）", rows[indices.front()].ValueOr(keyField),
                                   engine::Join(numbers, "、")));
  }
  if (repeated.empty()) return "";
  return fmt::format("主键“{}”有重复的值：{}。链接只认得其中一行；请改成各不相同的值", keyField,
                     engine::Join(repeated, "，"));
}

}  // namespace tables
