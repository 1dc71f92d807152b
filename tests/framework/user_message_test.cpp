// What the tools' screens say about the platform's errors.
#include "framework/user_message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/xml.h"
#include "platform/gfx/image.h"
#include "platform/system/process.h"
#include "tests/support/test_support.h"

namespace {

using QuillFramework::UserMessage;

// Runs the function and returns the wording of whatever it throws. The catch is by reference, so
// UserMessage still sees the exception's real type. Something not derived from std::exception
// escapes to the test framework.
std::string SaidFor(const std::function<void()>& failing) {
  try {
    failing();
  } catch (const std::exception& error) {
    return UserMessage(error);
  }
  // Matches no expected text, so a case that throws nothing fails with a readable mismatch.
  return "(no error)";
}

TEST(UserMessage, SaysThePlatformsErrorsInChineseAndKeepsNames) {
  using engine::FileError;
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { throw FileError("/m/7.json", "write", EROFS); },
       "/m/7.json：无法写入：文件系统是只读的"},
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
      {[] { throw engine::Error("地图过大"); }, "地图过大"},
  };
  // Compares only the beginning, so a message may go on after the expected words. A message that
  // is too short still fails, since substr then returns all of it.
  for (const auto& [failing, said] : cases)
    EXPECT_EQ(SaidFor(failing).substr(0, said.size()), said);
}

// A PNG of noise, which does not compress.
std::string NoisyPng() {
  engine::Image image(64, 64);
  // A fixed start makes the same picture on every run, so the damage done to its bytes by position
  // is repeatable.
  std::uint8_t value = 7;
  for (engine::Pixel& pixel : image.pixels()) {
    // The cast keeps the low eight bits: 7 * 113 + 59 is 850, which leaves 82, and the next pixel
    // gets 109. Green is the same value with some bits flipped, so the first pixel has 82 ^ 0x5A =
    // 8.
    value = static_cast<std::uint8_t>(value * 113 + 59);
    pixel = {value, static_cast<std::uint8_t>(value ^ 0x5A), 3, 255};
  }
  return std::string(engine::AsText(image.EncodePng()));
}

// The name serves the message and does not decide the format: the cases below pass GIF and JPEG
// bytes under it and expect to be told about those bytes.
void DecodePicture(std::string_view bytes) {
  engine::Image::Decode(engine::AsBytes(bytes), "22.png");
}

TEST(UserMessage, SaysTheSystemsTheReadersAndTheDecodersReasonsInChinese) {
  using engine::FileError;
  const std::string png = NoisyPng();
  std::string damaged = png;
  // Inverts 60 bytes in place. The length stays the same, so the decoder has to report damage,
  // whereas the case that keeps only the first 300 bytes has to report a file that ends too early.
  // Both need a PNG of more than 300 bytes, which is why the picture is noise.
  for (std::size_t at = 200; at < 260; ++at) damaged[at] = static_cast<char>(~damaged[at]);
  // Entity a holds ten characters and each later one holds ten of the one before: b is 100
  // characters, c is 1,000, and h would be 100 million, from a text of less than a kilobyte. The
  // reader has to stop the expansion rather than carry it out.
  const std::string laughs =
      "<!DOCTYPE a [<!ENTITY a \"aaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">"
      "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]><a>&h;</a>";
  const auto xml = [](std::string document) {
    // Captures the document by value, because the returned function runs long after this call's
    // parameter is gone.
    return [document] { engine::ParseXml(document, "Item.xml"); };
  };
  // Several cases give only the last part of the message and leave out the name and position in
  // front of it. Where a column is given it counts from 1: the second id in <item id="1" id="2"/>
  // starts at column 14.
  const std::pair<std::function<void()>, std::string> cases[] = {
      // The system's error numbers, with what was being done and to what.
      {[] { engine::ReadText("/nowhere/7.png"); }, "/nowhere/7.png：无法打开：文件或文件夹不存在"},
      {[] { throw FileError("/m/7.json", "write", EACCES); }, "/m/7.json：无法写入：没有权限"},
      {[] { throw FileError("/m/7.png", "replace", EPERM); }, "/m/7.png：无法替换：不允许这样操作"},
      {[] { throw FileError("/m/7.json", "write", ENOSPC); }, "/m/7.json：无法写入：磁盘空间不足"},
      {[] { throw FileError("/m", "create the folder", EROFS); },
       "/m：无法创建文件夹：文件系统是只读的"},
      {[] { engine::StartProcess({"no-such-program"}); },
       "no-such-program：无法启动：找不到这个程序"},
      {[] { (void)std::filesystem::file_size("/nowhere/8.json"); },
       "/nowhere/8.json：文件或文件夹不存在"},
      {[] { throw std::system_error(ENOTDIR, std::generic_category()); }, "不是文件夹"},
      {[] { throw std::bad_alloc(); }, "内存不足"},
      // The XML reader's faults.
      {xml("<xml>\n<item id=\"1\" id=\"2\"/>\n</xml>"),
       "Item.xml：第 2 行第 14 列：不是有效的 XML：同一个属性写了两次"},
      {xml("<xml>\n<item name=\"&nbsp;\"/>\n</xml>"),
       "Item.xml：第 2 行第 1 列：不是有效的 XML：引用了没有定义的实体（XML 只认识 &amp; &lt; &gt; "
       "&quot; &apos;）"},
      {xml("<xml>\n<item name=\"\xBE\xED\xD6\xE1\"/>\n</xml>"),
       "Item.xml：第 2 行第 13 列：不是有效的 XML：字节 0xBE 不是 UTF-8 编码的文字；请把文件存为 "
       "UTF-8"},
      {xml("<xml>\n<item name=\"卷轴\"/>\n</xml>\xFF"),
       "Item.xml：第 3 行第 7 列：不是有效的 XML：字节 0xFF 不是 UTF-8 编码的文字；请把文件存为 "
       "UTF-8"},
      {xml(""), "Item.xml：第 1 行第 1 列：不是有效的 XML：内容不完整"},
      {xml("<a>&#0;</a>"), "Item.xml：第 1 行第 4 列：不是有效的 XML：含有不允许的字符"},
      {xml("<!DOCTYPE a [<!ENTITY e \"&e;\">]><a>&e;</a>"), "实体引用了它自己"},
      {xml("<!DOCTYPE a [<!ENTITY e \"<b>\">]><a>&e;</b></a>"), "实体里的标记没有在实体内结束"},
      {xml("<!DOCTYPE a [<!NOTATION n SYSTEM \"n\"><!ENTITY e SYSTEM \"x\" NDATA n>]><a>&e;</a>"),
       "这里不能引用这种实体"},
      {xml("<!DOCTYPE a [<!ENTITY e SYSTEM \"x\">]><a b=\"&e;\"/>"), "这里不能引用这种实体"},
      {xml(laughs), "实体展开后过大"},
      {xml(" <?xml version=\"1.0\"?><a/>"), "XML 声明只能在文件的最开头"},
      {xml("<?xml version=\"1.0\" standalone=\"maybe\"?><a/>"), "XML 声明写得不正确"},
      {xml("<!DOCTYPE a PUBLIC \"{\" \"x\"><a/>"), "公共标识符里有不允许的字符"},
      {xml("<a><![CDATA[x</a>"), "标记没有结束"},
      {xml("<a/><b/>"), "结尾后还有多余的内容"},
      // The JSON reader's.
      {[] { engine::Json::Parse("{\"a\": \"\xC4\"}"); },
       "第 1 行第 8 列：不是有效的 JSON：字节 0xC4 不是 UTF-8 编码的文字；请把文件存为 UTF-8"},
      {[] { engine::Json::Parse("[1e99999999999999999999]"); }, "不是有效的 JSON：数字太大"},
      {[] { engine::Json::Parse("\"\\ud800\\u0041\""); }, "不是有效的 JSON：含有不允许的字符"},
      // The picture decoders'.
      {[] { DecodePicture(""); }, "22.png：不是图片：文件是空的"},
      {[] { DecodePicture("GIF89a"); }, "22.png：不是图片：只能用 PNG、JPEG 或 SVG 图片"},
      {[png] { DecodePicture(png.substr(0, 300)); },
       "22.png：图片无法解码：PNG 文件不完整，在图片结束之前就断了"},
      {[damaged] { DecodePicture(damaged); }, "22.png：图片无法解码：PNG 文件已损坏"},
      {[] { DecodePicture("\xFF\xD8\xFF\xE0\x00\x10JFIF"); },
       "22.png：图片无法解码：JPEG 文件不完整，在图片结束之前就断了"},
  };
  for (const auto& [failing, said] : cases) {
    const std::string text = SaidFor(failing);
    // Compares the end, unlike the test above, so library text left after the Chinese reason fails
    // the case. The whole text is printed because the expected part may lack the position.
    EXPECT_TRUE(text.ends_with(said)) << text;
  }
}

// Every number that the system gives a text of its own.
TEST(UserMessage, WordsEveryErrorNumberOfTheSystem) {
  for (int number = 1; number < 200; ++number) {
    // Numbers without a text of their own are skipped here; the next test covers how such a number
    // is said.
    if (std::string_view(std::strerror(number)).starts_with("Unknown error")) continue;
    const std::string said = UserMessage(engine::FileError("f", "open", number));
    // The search starts at index 1 to pass over the file name "f", the one Latin letter that
    // belongs in the message. Any later letter means that an English reason or an English name for
    // the action came through untranslated.
    EXPECT_EQ(said.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 1),
              std::string::npos)
        << said;
  }
}

// A later edition of a library, or of the system, has codes that this build cannot name. They are
// said in general terms with their number, and the library's own words go to the log.
TEST(UserMessage, SaysACodeThatThisBuildDoesNotKnowWithItsNumber) {
  const std::pair<std::function<void()>, std::string> cases[] = {
      // Past every code that the XML reader's editions name, and below the enumeration's bound.
      {[] { throw engine::XmlSyntaxError(60, 3, 7); },
       "第 3 行第 7 列：不是有效的 XML：读取程序报告了未知的错误（错误码 60）"},
      {[] { throw engine::JsonSyntaxError(1000, 1, 2); },
       "第 1 行第 2 列：不是有效的 JSON：读取程序报告了未知的错误（错误码 1000）"},
      {[] { throw engine::FileError("/m/7.json", "write", 4000); },
       "/m/7.json：无法写入：系统错误（错误号 4000）"},
      {[] { throw std::system_error(4000, std::generic_category()); }, "系统错误（错误号 4000）"},
      // A family of codes other than the system's own, such as the streams'.
      {[] { throw std::system_error(7, std::iostream_category()); },
       "系统错误（iostream，编号 7）"},
  };
  // The whole text must match here, so neither a library's own words nor a second number can slip
  // in before or after the general wording.
  for (const auto& [failing, said] : cases) EXPECT_EQ(SaidFor(failing), said);

  // The log's text keeps the bare number too, so an unknown code can be looked up from either
  // side.
  EXPECT_EQ(engine::XmlSyntaxError(60, 3, 7).what(), std::string("line 3, column 7: error 60"));
  // The codes that this build knows keep their own words, the library's among them.
  const engine::SyntaxError mismatched = engine::XmlSyntaxError(7, 2, 6);
  // The error is held as a plain SyntaxError here, so the wording must work from what that type
  // carries, without the reader's own type.
  EXPECT_EQ(UserMessage(mismatched), "第 2 行第 6 列：不是有效的 XML：结束标记与开始标记不一致");
  EXPECT_EQ(mismatched.what(), std::string("line 2, column 6: mismatched tag"));
  EXPECT_EQ(UserMessage(engine::JsonSyntaxError(1, 1, 1)),
            "第 1 行第 1 列：不是有效的 JSON：格式不正确");
}

// Both languages come from the same exception: what() stays English for the log, and UserMessage
// words it for the screen.
TEST(UserMessage, LeavesTheLogsEnglish) {
  try {
    // InPlace puts the place in front of the message and must pass the error on as a FileError.
    // Were it rethrown as another type, the catch below would miss it and the test would fail.
    engine::InPlace("7.json", [] { throw engine::FileError("/m/7.png", "open", ENOENT); });
  } catch (const engine::FileError& error) {
    // The outer place comes first, then the error's own path, action and reason.
    EXPECT_STREQ(error.what(), "7.json: /m/7.png: cannot open: No such file or directory");
    EXPECT_EQ(test::ErrorOf([] { engine::ParseXml("<a b='1' b='2'/>", "Item.xml"); }),
              "Item.xml: line 1, column 10: duplicate attribute");
    EXPECT_EQ(test::ErrorOf([] { engine::ParseXml("<a>\n\xD6</a>", "Item.xml"); }),
              "Item.xml: line 2, column 1: not valid XML: byte 0xD6 is not UTF-8");
    EXPECT_EQ(test::ErrorOf([] { engine::StartProcess({"no-such-program"}); }),
              "cannot start no-such-program: No such file or directory");
    // The test passes only through this return. If nothing is thrown, control falls out of the try
    // block to the failure below.
    return;
  }
  FAIL() << "the error lost its kind on the way";
}

}  // namespace
