#include "tools/table_model/data_model_source_file.h"

#include "platform/base/base64.h"
#include "platform/base/error.h"
#include "platform/base/gzip.h"

namespace tables {
namespace {

constexpr std::string_view kOpening = R"(using System.Collections.Generic;
using HotrunMVCS;
namespace HotFix_Tessary.models
{
    public class XMLDataModel : MVCSModel
    {
        public static string NAME = "XMLDataModel";
        public Dictionary<string, string> xmlDataDic = new Dictionary<string, string>()
        {
)";

constexpr std::string_view kClosing = R"(        };
    }
 }
)";

void CheckName(std::string_view name) {
  for (const char* breaker : {"\"", "\\", "\r", "\n", "\u0085", "\u2028", "\u2029"})
    if (name.find(breaker) != std::string_view::npos)
      throw engine::Error("名称不能含有引号、反斜杠或换行：{}", name);
}

}  // namespace

std::string DataModelSourceFile::ToText(std::span<const JMVO> files,
                                        const std::map<std::string, std::string>& packed) {
  std::string text(kOpening);
  for (const JMVO& file : files) {
    CheckName(file.name);
    const auto found = packed.find(file.name);
    if (found == packed.end()) throw engine::Error("{} has not been packed", file.url);
    text += fmt::format("            {{\"{}\",\"{}\"}},\n", file.name, found->second);
  }
  return text.append(kClosing);
}

std::string GZipBase64Text::Pack(std::string_view text) {
  return text.empty() ? "" : engine::ToBase64(engine::Gzip(engine::AsBytes(text)));
}

std::string GZipBase64Text::Unpack(std::string_view packed) {
  if (packed.empty()) return "";
  return std::string(engine::AsText(engine::Gunzip(engine::FromBase64(packed))));
}

}  // namespace tables
