#include "tools/table_model/xml_table_file.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/xml.h"

namespace tables::XMLTableFile {
namespace {

using engine::XmlElement;
using engine::XmlMarkup;

bool HasText(const XmlElement& element) {
  return element.text.find_first_not_of(" \t\r\n") != std::string::npos;
}

// Said to the designer who has to mend the file.
[[noreturn]] void ThrowDamage(std::string_view source, std::string reason) {
  engine::Error error(std::move(reason));
  error.AddPlace(std::string(source));
  throw error;
}

std::string_view NameOf(XmlMarkup::Kind kind) {
  switch (kind) {
    case XmlMarkup::Kind::Comment:
      return "注释";
    case XmlMarkup::Kind::Instruction:
      return "处理指令";
    case XmlMarkup::Kind::DocumentType:
      return "文档类型声明";
    case XmlMarkup::Kind::CData:
      return "CDATA 段";
  }
  return "标记";
}

struct Damage {
  size_t line;
  std::string reason;
};

// Content that is no attribute of a row would vanish at the next save, so it counts as damage. A
// row that has lost its "<" is such text, and still well-formed XML. A table that links to this
// one saves none of it, so there only what could be a row is damage (`markupCounts` false).
// The damage that comes first in the file is named; markup goes before the text it holds.
engine::XmlDocument ParseItems(std::string_view text, std::string_view source, bool markupCounts) {
  engine::XmlDocument document = engine::ParseXmlDocument(text, source);
  const XmlElement& root = document.root;
  std::vector<Damage> damages;
  if (markupCounts && !document.unkept.empty()) {
    const XmlMarkup& first = document.unkept.front();
    damages.push_back({first.line, fmt::format("{}在保存时会丢失", NameOf(first.kind))});
  }
  if (markupCounts && !root.attributes.empty())
    damages.push_back(
        {root.line, fmt::format("根元素的属性“{}”在保存时会丢失", root.attributes.front().name)});
  if (HasText(root)) {
    const size_t start = root.text.find_first_not_of(" \t\r\n");
    damages.push_back(
        {root.textLine, fmt::format("行与行之间有多余的文字：{:.60}",
                                    root.text.substr(start, root.text.find('\n', start) - start))});
  }
  const auto spoilt = std::ranges::find_if(root.children, [](const XmlElement& item) {
    return HasText(item) || !item.children.empty();
  });
  if (spoilt != root.children.end())
    damages.push_back({spoilt->line, "一行只能有属性，不能有文字或子元素"});

  if (!damages.empty()) {
    const Damage& first = *std::ranges::min_element(damages, {}, &Damage::line);
    ThrowDamage(source, fmt::format("第 {} 行：{}", first.line, first.reason));
  }
  return document;
}

std::string AttributeOr(const XmlElement& item, std::string_view name,
                        const std::string& fallback) {
  const std::string* value = item.FindAttribute(name);
  return value ? *value : fallback;
}

}  // namespace

std::string ToText(std::span<const Row> rows) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<xml>\n";
  for (const Row& row : rows) {
    text += "<item ";
    std::string_view separator;
    for (const auto& [name, value] : row) {
      text += std::exchange(separator, " ");
      engine::AppendXmlAttribute(text, name, value);
    }
    text += "/>\n";
  }
  text += "</xml>\n";
  return text;
}

std::vector<Row> Parse(std::string_view text, std::string_view source,
                       std::span<const TitleVO> fields) {
  const engine::XmlDocument document = ParseItems(text, source, true);
  std::vector<Row> rows;
  for (const XmlElement& item : document.root.children) {
    Row& row = rows.emplace_back();
    for (const TitleVO& field : fields)
      row[field.titName] = AttributeOr(item, field.titName, field.mrValue);
  }
  return rows;
}

std::vector<GLListVO> ParseLinks(std::string_view text, std::string_view source,
                                 const XMLTempVO& linked) {
  const std::string keyField = linked.keyField();
  const std::string displayField = linked.displayField();
  const bool hasCategories =
      std::ranges::count(linked.titleList, linked.typeName, &TitleVO::titName) > 0;
  std::vector<GLListVO> links;
  for (const XmlElement& item : ParseItems(text, source, false).root.children)
    links.push_back({.key = AttributeOr(item, keyField, ""),
                     .showName = AttributeOr(item, displayField, ""),
                     .typeName = hasCategories ? AttributeOr(item, linked.typeName, "") : ""});
  return links;
}

}  // namespace tables::XMLTableFile
