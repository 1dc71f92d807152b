#include "tools/table_model/template_store.h"

#include "platform/base/error.h"
#include "platform/base/json.h"
#include "platform/base/text.h"

namespace tables::TemplateStore {
namespace {

using engine::Error;
using engine::InPlace;
using engine::Json;

// The category maps are packed into texts that escape nothing:
//   TypeDicText       code=label,code=label
//   ChildTypeDicText  parent=code@label|code@label,parent=
struct Separators {
  char betweenEntries;
  char afterCode;
};
constexpr Separators kOuter{',', '='};
constexpr Separators kInner{'|', '@'};

std::string Pack(const Categories& map, Separators separators) {
  std::string text;
  for (const auto& [code, label] : map) {
    if (!text.empty()) text += separators.betweenEntries;
    text += code + separators.afterCode + label;
  }
  return text;
}

Categories Unpack(std::string_view text, Separators separators) {
  Categories map;
  if (text.empty()) return map;
  for (const std::string& entry : engine::Split(text, separators.betweenEntries)) {
    const std::vector<std::string> parts = engine::Split(entry, separators.afterCode);
    if (parts.size() < 2) throw Error("“{}”中没有“{}”", entry, separators.afterCode);
    map[parts[0]] = parts[1];
  }
  return map;
}

std::string PackChildren(const SubCategories& map) {
  Categories packed;
  for (const auto& [parent, children] : map) packed[parent] = Pack(children, kInner);
  return Pack(packed, kOuter);
}

SubCategories UnpackChildren(std::string_view text) {
  SubCategories map;
  for (const auto& [parent, packed] : Unpack(text, kOuter)) map[parent] = Unpack(packed, kInner);
  return map;
}

// Each record's members are listed once, in the file's order, for a Writer or a Reader to walk.
template <class Walker, class Field>
void WalkField(Walker& walk, Field& field) {
  walk("titName", field.titName);
  walk("showTitName", field.showTitName);
  walk("type", field.type);
  walk("msg", field.msg);
  walk("mrValue", field.mrValue);
  walk("isMust", field.isMust);
  walk("isMore", field.isMore);
  walk("isKey", field.isKey);
  walk("biaoName", field.biaoName);
}

template <class Walker, class Record>
void WalkTemplate(Walker& walk, Record& record) {
  walk("tempName", record.tempName);
  walk("showName", record.showName);
  walk("isCreatCode", record.isCreatCode);
  walk("isCreatType", record.isCreatType);
  walk("typeName", record.typeName);
  walk("typeNum", record.typeNum);
  if (record.isCreatType == 1) walk("typeDic", record.typeDic);
  walk("isCreatChildType", record.isCreatChildType);
  walk("childTypeName", record.childTypeName);
  walk("childTypeNum", record.childTypeNum);
  if (record.isCreatChildType == 1) walk("childTypeDic", record.childTypeDic);
}

struct Writer {
  Json object = Json::Object();

  void operator()(std::string_view key, Json value) { object.Set(key, std::move(value)); }
  void operator()(std::string_view key, const Categories& map) {
    object.Set(key, Pack(map, kOuter));
  }
  void operator()(std::string_view key, const SubCategories& map) {
    object.Set(key, PackChildren(map));
  }
};

void Assign(int& to, const Json& from) { to = from.AsInt(); }
void Assign(std::string& to, const Json& from) { to = from.AsString(); }
void Assign(Categories& to, const Json& from) { to = Unpack(from.AsString(), kOuter); }
void Assign(SubCategories& to, const Json& from) { to = UnpackChildren(from.AsString()); }

struct Reader {
  const Json& object;

  template <class Value>
  void operator()(std::string_view key, Value& value) const {
    const Json& member = object.At(key);
    InPlace(key, [&] { Assign(value, member); });
  }

  // A list is a count and that many members, named by a prefix and their index.
  void List(std::string_view countKey, const std::string& prefix,
            const std::function<void(const Reader&)>& readItem) const {
    int count = 0;
    (*this)(countKey, count);
    if (count < 0) throw Error("{}：{} 不是有效的个数", countKey, count);
    for (int i = 0; i < count; ++i) {
      const std::string key = prefix + std::to_string(i);
      const Reader item{object.At(key)};
      InPlace(key, [&] { readItem(item); });
    }
  }
};

Json WriteTemplate(const XMLTempVO& record) {
  Writer out;
  WalkTemplate(out, record);
  out("num", record.titleList.size());
  for (size_t i = 0; i < record.titleList.size(); ++i) {
    Writer field;
    WalkField(field, record.titleList[i]);
    out("tit" + std::to_string(i), std::move(field.object));
  }
  return std::move(out.object);
}

XMLTempVO ReadTemplate(const Reader& in) {
  XMLTempVO record;
  WalkTemplate(in, record);
  in.List("num", "tit",
          [&](const Reader& field) { WalkField(field, record.titleList.emplace_back()); });
  return record;
}

// UTF-8 is left undecoded, so that the parser reports bad bytes instead of their being replaced.
Json ParseTree(std::string_view text) {
  const bool isWide = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
  return isWide ? Json::Parse(engine::DecodeText(engine::AsBytes(text))) : Json::Parse(text);
}

}  // namespace

std::string ToText(std::span<const XMLTempVO> templates) {
  Writer out;
  out("len", templates.size());
  for (size_t i = 0; i < templates.size(); ++i)
    out("temp" + std::to_string(i), WriteTemplate(templates[i]));
  return out.object.Dump();
}

void Parse(std::string_view text, std::string_view source,
           const std::function<void(XMLTempVO)>& onTemplate) {
  InPlace(source, [&] {
    const Json root = ParseTree(text);
    Reader{root}.List("len", "temp", [&](const Reader& in) { onTemplate(ReadTemplate(in)); });
  });
}

}  // namespace tables::TemplateStore
