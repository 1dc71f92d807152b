#include "tools/table_model/vo_source_file.h"

#include <fmt/core.h>

#include "platform/base/text.h"

namespace tables::VOSourceFile {
namespace {

std::string_view TypeText(int type) {
  switch (type) {
    case 0:
      return "int ";
    case 1:
      return "string ";
    case 2:
      return "int[] ";
    case 3:
      return "int[][] ";
    default:
      return "";
  }
}

// Each of these ends a line in C#, which would turn the rest of the comment into code.
std::string OnOneLine(std::string comment) {
  for (const char* lineBreak : {"\r\n", "\r", "\n", "\u0085", "\u2028", "\u2029"})
    comment = engine::ReplaceAll(comment, lineBreak, " ");
  return comment;
}

}  // namespace

std::string ToText(const XMLTempVO& record) {
  std::string text = fmt::format(
      "namespace HotFix_Tessary.models.vo\n"
      "{{\n"
      "    public class {}\n"
      "    {{\n",
      record.tempName);
  for (const TitleVO& field : record.titleList)
    text += fmt::format("        public {}{};//{}\n", TypeText(field.type), field.titName,
                        OnOneLine(field.msg));
  return text + "    }\n}\n";
}

}  // namespace tables::VOSourceFile
