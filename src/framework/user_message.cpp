#include "framework/user_message.h"

#include <array>
#include <regex>
#include <string_view>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/gfx/image.h"

namespace QuillFramework {
namespace {

using engine::SyntaxError;

std::string FileAction(const std::string& action) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kVerbs = {{
      {"open", "打开"},
      {"read", "读取"},
      {"write", "写入"},
      {"replace", "替换"},
      {"remove", "删除"},
      {"create the folder", "创建文件夹"},
      {"list the folder", "列出文件夹"},
      {"read the size", "读取大小"},
      {"follow the link", "找到链接的目标"},
      {"use the name", "使用这个名字"},
      {"flush to disk", "写入磁盘"},
      {"use the archive", "使用压缩包"},
  }};
  for (const auto& [english, chinese] : kVerbs)
    if (english == action) return std::string(chinese);
  return action;
}

std::string FileReason(const engine::FileError& error) {
  return fmt::format("{}：无法{}：{}", error.path(), FileAction(error.action()),
                     error.systemText());
}

// The readers name a few shapes of value.
std::string Shape(const std::string& english) {
  static const std::pair<const char*, const char*> kShapes[] = {
      {"an integer", "整数"},
      {"a text", "文本"},
      {"a list", "列表"},
      {"an object", "对象"},
      {"a map", "地图"},
      {"a number", "数字"},
      {"true or false", "true 或 false"},
      {"a 32-bit integer", "32 位整数"},
      {"a 32-bit number", "32 位数字"},
      {"a list of up to four numbers", "最多四个数字的列表"},
  };
  for (const auto& [from, to] : kShapes)
    if (english == from) return to;
  static const std::pair<std::regex, const char*> kCounted[] = {
      {std::regex("an integer from (-?\\d+) to (\\d+)"), "$1 到 $2 之间的整数"},
      {std::regex("a list of (\\d+) numbers"), "$1 个数字的列表"},
      {std::regex("a list of (\\d+)"), "$1 项的列表"},
      {std::regex("(\\d+) parts joined by \"(.)\""), "用“$2”连接的 $1 段"},
  };
  for (const auto& [pattern, to] : kCounted)
    if (std::regex_match(english, pattern)) return std::regex_replace(english, pattern, to);
  return english;  // a value as it stands in the file
}

std::string SyntaxReason(const SyntaxError& error) {
  using Kind = SyntaxError::Kind;
  std::string what;
  switch (error.kind()) {
    case Kind::Malformed:
      what = "格式不正确";
      break;
    case Kind::Unfinished:
      what = "内容不完整";
      break;
    case Kind::Unclosed:
      what = "标记没有结束";
      break;
    case Kind::ExtraText:
      what = "结尾后还有多余的内容";
      break;
    case Kind::Mismatched:
      what = "结束标记与开始标记不一致";
      break;
    case Kind::BadCharacter:
      what = "含有不允许的字符";
      break;
    case Kind::TooDeep:
      what = "嵌套太深";
      break;
    case Kind::Other:
      what = error.detail();
      break;
  }
  return fmt::format("第 {} 行第 {} 列：不是有效的 {}：{}", error.line(), error.column(),
                     error.format(), what);
}

std::string PictureReason(const engine::PictureError& error) {
  using Kind = engine::PictureError::Kind;
  switch (error.kind()) {
    case Kind::NoPicture:
      return "不是图片";
    case Kind::BadSize:
      return fmt::format("图片不能是 {} × {} 像素", error.width(), error.height());
    case Kind::Undecodable:
      return fmt::format("图片无法解码：{}", error.detail());
  }
  return error.reason();
}

std::string Reason(const engine::Error& error) {
  if (const auto* file = dynamic_cast<const engine::FileError*>(&error)) return FileReason(*file);
  if (const auto* syntax = dynamic_cast<const SyntaxError*>(&error)) return SyntaxReason(*syntax);
  if (const auto* value = dynamic_cast<const engine::UnexpectedValue*>(&error))
    return fmt::format("应为{}，却是{}", Shape(value->expected()), Shape(value->found()));
  if (const auto* missing = dynamic_cast<const engine::MissingMember*>(&error))
    return fmt::format("缺少“{}”", missing->key());
  if (const auto* duplicate = dynamic_cast<const engine::DuplicateEntry*>(&error))
    return fmt::format("“{}”出现了不止一次", duplicate->key());
  if (const auto* picture = dynamic_cast<const engine::PictureError*>(&error))
    return PictureReason(*picture);
  return error.reason();  // the program's own words, which are Chinese where a tool forms them
}

}  // namespace

std::string UserMessage(const std::exception& error) {
  const auto* known = dynamic_cast<const engine::Error*>(&error);
  if (!known) return error.what();
  std::string text;
  for (const engine::Error::Place& place : known->places()) {
    if (place.name.empty()) {
      text += fmt::format("[{}]", place.item);
    } else {
      if (!text.empty()) text += "：";
      text += place.name;
    }
  }
  return text.empty() ? Reason(*known) : text + "：" + Reason(*known);
}

}  // namespace QuillFramework
