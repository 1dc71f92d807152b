// What the tools' screens say about the platform's errors.
#include "framework/user_message.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/xml.h"
#include "platform/gfx/image.h"

namespace {

using QuillFramework::UserMessage;

std::string SaidFor(const std::function<void()>& failing) {
  try {
    failing();
  } catch (const std::exception& error) {
    return UserMessage(error);
  }
  return "(no error)";
}

TEST(UserMessage, SaysThePlatformsErrorsInChineseAndKeepsNamesAndTheSystemsText) {
  using engine::FileError;
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { throw FileError("/m/7.json", "write", EROFS); },
       "/m/7.json：无法写入：Read-only file system"},
      {[] { throw FileError("/m/7.json", "write", ENOSPC); },
       "/m/7.json：无法写入：No space left on device"},
      {[] { engine::ReadText("/nowhere/7.png"); },
       "/nowhere/7.png：无法打开：No such file or directory"},
      {[] { engine::Json::Parse(R"("x")").AsInt(); }, "应为整数，却是文本"},
      {[] { engine::FromJson<std::vector<int>>(engine::Json::Parse(R"([1, [2]])")); },
       "[1]：应为整数，却是1 项的列表"},
      {[] { engine::Json::Parse("{}").At("MapID"); }, "缺少“MapID”"},
      {[] { engine::InPlace("7.json", [] { engine::Json::Parse("{\n\"a\": ?}"); }); },
       "7.json：第 2 行第 6 列：不是有效的 JSON：格式不正确"},
      {[] { engine::ParseXml("<xml>\n<item id=\"1", "Item.xml"); },
       "Item.xml：第 2 行第 1 列：不是有效的 XML：标记没有结束"},
      {[] { engine::ParseXml("<a>\n<b></a>", "f.xml"); },
       "f.xml：第 2 行第 6 列：不是有效的 XML：结束标记与开始标记不一致"},
      {[] { engine::Image(17000, 800); }, "图片不能是 17000 × 800 像素"},
      {[] { engine::Image::Decode(engine::AsBytes(std::string_view("x")), "5.png"); },
       "5.png：图片无法解码："},
      {[] { throw engine::Error("地图过大"); }, "地图过大"},
  };
  for (const auto& [failing, said] : cases)
    EXPECT_EQ(SaidFor(failing).substr(0, said.size()), said);
}

TEST(UserMessage, LeavesTheLogsEnglish) {
  try {
    engine::InPlace("7.json", [] { throw engine::FileError("/m/7.png", "open", ENOENT); });
  } catch (const engine::FileError& error) {
    EXPECT_STREQ(error.what(), "7.json: /m/7.png: cannot open: No such file or directory");
    return;
  }
  FAIL() << "the error lost its kind on the way";
}

}  // namespace
