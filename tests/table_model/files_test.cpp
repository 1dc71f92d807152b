/*
 * Checks the file formats of the table model to the byte: the JSON template store, the XML tables,
 * the generated C# sources and the packed text. Most tests write a value to text, compare it with
 * a literal and read it back; others damage the text and check the error's wording and place.
 * Generated C# goes through a real compiler, and packed text through the base64 and gzip tools, so
 * the formats are judged by more than the project's own reader. These tests share one temporary
 * folder, where each compilation overwrites the last source.
 */
#include <cstdlib>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "tests/support/test_support.h"
#include "tools/table_model/checks.h"
#include "tools/table_model/data_model_source_file.h"
#include "tools/table_model/template_store.h"
#include "tools/table_model/vo_source_file.h"
#include "tools/table_model/xml_table_file.h"

namespace tables {
namespace {

using test::Contains;
using test::ErrorOf;

// Chosen to strain the formats: codes out of numeric order, a category without subcategories, a
// character beyond 16 bits, and a message with a quote, a backslash, a slash, a tab and a control
// character.
const XMLTempVO kItem{
    .tempName = "Item",
    .showName = "道具😀",
    .isCreatCode = 1,
    .isCreatType = 1,
    .typeName = "kind",
    .typeNum = 2,
    .typeDic = {{"2", "b"}, {"1", "a"}},
    .isCreatChildType = 1,
    .childTypeName = "sub",
    .childTypeNum = "2,0",
    .childTypeDic = {{"2", {{"21", "x"}, {"20", "y"}}}, {"1", {}}},
    .titleList = {{.titName = "id", .showTitName = "No", .isKey = 1, .msg = "\"\\/\t\x7F"},
                  {.titName = "by",
                   .type = 2,
                   .isMust = 1,
                   .mrValue = "7",
                   .biaoName = "Hero",
                   .isMore = 1}}};

// An empty template followed by kItem. The store is pure ASCII, so the emoji U+1F600 becomes two
// escapes: less 0x10000 it is 0xF600, whose upper ten bits, 0x3D, give D83D and whose lower ten,
// 0x200, give DE00. Category codes keep their given order, 2 before 1, and a category without
// subcategories ends at its equals sign.
const std::string kStore =
    R"({"len":2,"temp0":{"tempName":"","showName":"","isCreatCode":0,"isCreatType":0,)"
    R"("typeName":"","typeNum":0,"isCreatChildType":0,"childTypeName":"","childTypeNum":"",)"
    R"("num":0},"temp1":{"tempName":"Item","showName":"\u9053\u5177\uD83D\uDE00","isCreatCode":1,)"
    R"("isCreatType":1,"typeName":"kind","typeNum":2,"typeDic":"2=b,1=a","isCreatChildType":1,)"
    R"("childTypeName":"sub","childTypeNum":"2,0","childTypeDic":"2=21@x|20@y,1=","num":2,)"
    R"("tit0":{"titName":"id","showTitName":"No","type":0,"msg":"\"\\/\t\u007F","mrValue":"",)"
    R"("isMust":0,"isMore":0,"isKey":1,"biaoName":""},)"
    R"("tit1":{"titName":"by","showTitName":"","type":2,"msg":"","mrValue":"7",)"
    R"("isMust":1,"isMore":1,"isKey":0,"biaoName":"Hero"}}})";

// Parse hands over one record at a time. If it throws, the records collected here are lost with
// the exception, which is why the damage test below counts them in a callback of its own.
std::vector<XMLTempVO> ParseStore(std::string_view text) {
  std::vector<XMLTempVO> read;
  TemplateStore::Parse(text, "store", [&](XMLTempVO record) { read.push_back(std::move(record)); });
  return read;
}

// Runs the command inside the temporary folder without changing the folder of the test process. If
// the cd fails, the command is not run and the result is false.
bool Shell(const std::string& command) {
  return std::system(("cd '" + test::TempPath() + "' && " + command).c_str()) == 0;
}

// CSHARP_COMPILER has to be a string literal, since it is joined to the text after it. Building a
// library lets a source without a Main method compile.
bool Compiles(const std::string& source) {
  test::WriteTempFile("source.cs", source);
  return Shell(CSHARP_COMPILER " -t:library -out:out.dll source.cs");
}

TEST(TemplateStore, IsExactToTheByteAndReadsBack) {
  // Its categories are switched off by isCreatType 0, so they are not written, and the template
  // reads back as an empty one.
  const XMLTempVO withoutCategories{.typeDic = {{"not", "written"}}};
  EXPECT_EQ(TemplateStore::ToText(std::vector{withoutCategories, kItem}), kStore);
  // The three bytes in front are a UTF-8 byte order mark, which the reader must skip.
  EXPECT_TRUE(ParseStore("\xEF\xBB\xBF" + kStore) == (std::vector{XMLTempVO(), kItem}));
  EXPECT_EQ(TemplateStore::ToText({}), R"({"len":0})");
}

TEST(TemplateStore, PackedTextsMayBeEmptyOrRepeatACode) {
  const auto categories = [](std::string_view packed) {
    return ParseStore(engine::ReplaceAll(kStore, "2=b,1=a", packed)).at(1).typeDic;
  };
  EXPECT_TRUE(categories("").empty());
  // Code 1 appears twice, and the later label, c, replaces a.
  EXPECT_TRUE(categories("1=a,2=b,1=c") == (Categories{{"1", "c"}, {"2", "b"}}));
}

TEST(TemplateStore, DamageIsNamedAndEarlierTemplatesAreKept) {
  // The field kept is the number of templates handed over before the error. A fault inside temp1
  // leaves one. A far too large len leaves two, because reading stops at the first missing
  // template. Broken JSON leaves none, as the syntax is checked before any template is handed
  // over.
  const struct {
    const char *from, *to, *message;
    size_t kept;
  } cases[] = {{"2=b,", "2b,", "store: temp1: typeDic: “2b”中没有“=”", 1},
               {"21@x", "21x", "store: temp1: childTypeDic: “21x”中没有“@”", 1},
               {R"("type":2)", R"("type":"2")", "store: temp1: tit1: type: expected", 1},
               {R"("num":2)", R"("num":3)", "tit2", 1},
               {R"("len":2)", R"("len":2000000000)", "temp2", 2},
               {R"("len":2)", R"("len":-1)", "store: len：-1 不是有效的个数", 0},
               {"}}}", "}", "line 1", 0}};
  for (const auto& damage : cases) {
    size_t kept = 0;
    const std::string text = engine::ReplaceAll(kStore, damage.from, damage.to);
    EXPECT_TRUE(
        Contains(ErrorOf([&] { TemplateStore::Parse(text, "store", [&](XMLTempVO) { ++kept; }); }),
                 damage.message));
    EXPECT_EQ(kept, damage.kept) << damage.to;
  }
}

TEST(XMLTableFile, IsExactToTheByteAndReadsBack) {
  const Row row = {{"id", "1"}, {"by", " <剑>&\"'\t\r\n"}};
  const std::string text = XMLTableFile::ToText(std::vector{row, Row()});
  // Tab, carriage return and line feed are written as character references because an XML reader
  // turns the plain characters in an attribute into spaces. The apostrophe and the > need no
  // escape between double quotes.
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<xml>\n"
            "<item id=\"1\" by=\" &lt;剑>&amp;&quot;'&#9;&#13;&#10;\"/>\n"
            "<item />\n"
            "</xml>\n");
  // The second row was written without attributes, so it reads back with the template's defaults:
  // none for id, 7 for by.
  const Row defaults = {{"id", ""}, {"by", "7"}};
  EXPECT_TRUE(XMLTableFile::Parse(text, "t", kItem.titleList) == (std::vector{row, defaults}));
}

TEST(XMLTableFile, RowsFollowTheTemplateAndLinksTakeNoDefaults) {
  // The element's name does not matter, and attributes that the template does not list are left
  // out of the row.
  const char* text = R"(<r><any gone="1" by="b" id="4" kind="2"/><item id="5"/></r>)";
  EXPECT_TRUE(XMLTableFile::Parse(text, "t", kItem.titleList).at(0) ==
              (Row{{"id", "4"}, {"by", "b"}}));

  XMLTempVO linked = kItem;
  linked.titleList.push_back({.titName = "kind"});
  // Once kind is a field, it fills the third member of the link. The second row gets an empty name
  // although by has the default 7.
  EXPECT_TRUE(XMLTableFile::ParseLinks(text, "t", linked) ==
              (std::vector<GLListVO>{{"4", "b", "2"}, {"5", "", ""}}));
}

TEST(XMLTableFile, ContentThatASaveWouldDropIsDamage) {
  const std::pair<const char*, const char*> cases[] = {
      {"<xml>\n\n  item id=\"3\"/>\n</xml>", "t: 第 3 行：行与行之间有多余的文字：item id=\"3\"/>"},
      {"<xml>\n<item id=\"3\"/>x<item id=\"4\"/>\n</xml>", "t: 第 2 行：行与行之间有多余的文字：x"},
      {"<xml>\n<item id=\"3\"/>\n<![CDATA[x]]>\n</xml>", "t: 第 3 行：CDATA 段在保存时会丢失"},
      {"<xml>\n<![CDATA[\n]]>\nx\n</xml>", "t: 第 2 行：CDATA 段在保存时会丢失"},
      {"<xml>\n<item id=\"3\">\n<x/></item>\n<!-- c -->\n</xml>", "t: 第 2 行：一行只能有属性"},
      {"<xml>\n<item><id>3</id></item></xml>", "t: 第 2 行"},
      {"<xml>\n<item id=\"3\"/>\n<!-- 旧的行 -->\n</xml>", "t: 第 3 行：注释在保存时会丢失"},
      {"<!-- c -->\n<xml/>", "t: 第 1 行：注释"},
      {"<xml>\n<item id=\"3\"><!-- c --></item>\n</xml>", "t: 第 2 行：注释"},
      {"<xml/>\n\n<!-- c -->", "t: 第 3 行：注释"},
      {"<xml>\n<?tool keep?>\n</xml>", "t: 第 2 行：处理指令在保存时会丢失"},
      {"<!DOCTYPE xml [<!ENTITY e \"v\">]>\n<xml><item id=\"&e;\"/></xml>",
       "t: 第 1 行：文档类型声明在保存时会丢失"},
      {"<xml>\n<item id=\"3\"><![CDATA[ ]]></item>\n</xml>", "t: 第 2 行：CDATA 段在保存时会丢失"},
      {"\n<xml version=\"2\">\n<item id=\"3\"/>\n</xml>",
       "t: 第 2 行：根元素的属性“version”在保存时会丢失"},
  };
  for (const auto& [text, message] : cases)
    EXPECT_TRUE(Contains(ErrorOf([&] { XMLTableFile::Parse(text, "t", {}); }), message)) << text;

  // A table that links to this one writes none of it back.
  const char* commented = "<xml>\n<!-- c -->\n<item id=\"3\"/>\n</xml>";
  EXPECT_EQ(XMLTableFile::ParseLinks(commented, "t", kItem).size(), 1);
}

TEST(VOSourceFile, IsExactToTheByteAndCompiles) {
  // A carriage return, a line feed or U+2028 ends a // comment in C#, and the rest of the message
  // would become code. They turn into spaces, with the pair \r\n giving a single one.
  XMLTempVO record{.tempName = "Item",
                   .titleList = {{.titName = "id", .msg = "编号\r\nint a;\u2028}"},
                                 {.titName = "name", .type = 1},
                                 {.titName = "list", .type = 2},
                                 {.titName = "grid", .type = 3}}};
  EXPECT_EQ(VOSourceFile::ToText(record),
            "namespace HotFix_Tessary.models.vo\n"
            "{\n"
            "    public class Item\n"
            "    {\n"
            "        public int id;//编号 int a; }\n"
            "        public string name;//\n"
            "        public int[] list;//\n"
            "        public int[][] grid;//\n"
            "    }\n"
            "}\n");
  EXPECT_TRUE(Compiles(VOSourceFile::ToText(record)));
  // Type 4 has no C# type to write, so the field line goes without one; CheckTemplate refuses such
  // a template when it asks for a class.
  record.titleList[1].type = 4;
  EXPECT_TRUE(Contains(VOSourceFile::ToText(record), "        public name;//\n"));
}

// The checks and the compiler agree on what a generated class may be named.
TEST(VOSourceFile, CompilesWheneverTheChecksLetItBe) {
  const auto withField = [](const char* name) {
    return XMLTempVO{.tempName = "道具表",
                     .isCreatCode = 1,
                     .titleList = {{.titName = name}, {.titName = "b", .type = 3}}};
  };
  const auto named = [](const char* name) {
    return XMLTempVO{.tempName = name, .isCreatCode = 1, .titleList = {{.titName = "b"}}};
  };
  std::vector<XMLTempVO> fine;
  // The words var and value have a special meaning in some places in C# but are still allowed as
  // names. Each name is tried both as a field and as a table.
  for (const char* name : {"名", "_hp", "var", "value", "Item2", "αβ", "データ", "人々"}) {
    fine.push_back(withField(name));
    fine.push_back(named(name));
  }
  for (const XMLTempVO& record : fine) {
    EXPECT_NO_THROW(CheckTemplate(record, {}))
        << record.tempName << " " << record.titleList[0].titName;
    EXPECT_TRUE(Compiles(VOSourceFile::ToText(record))) << record.tempName;
  }
  std::vector<XMLTempVO> refused;
  // The last name is that of the table itself, and a C# member may not be named like its class.
  for (const char* name : {"max-hp", "class", "a.b", "名。", "__arglist", "道具表"})
    refused.push_back(withField(name));
  // A table name is no XML name, so only this check keeps out what the locale calls letters: digits
  // of other scripts, full-width ones and circled letters.
  for (const char* name : {"my table-1", "int", "１号", "٣a", "Ⓐ"}) refused.push_back(named(name));
  // Requiring the compiler to fail as well shows that the checks are not stricter than they need
  // to be for these names.
  for (const XMLTempVO& record : refused) {
    EXPECT_THROW(CheckTemplate(record, {}), engine::Error)
        << record.tempName << " " << record.titleList[0].titName;
    EXPECT_FALSE(Compiles(VOSourceFile::ToText(record))) << record.tempName;
  }
}

TEST(DataModelSourceFile, IsExactToTheByteAndCompiles) {
  // The entries follow the order of the files, and the packed text is looked up by name.
  const std::vector<JMVO> files = {{"b.xml", "道具"}, {"a.xml", "Empty"}};
  const std::string text = DataModelSourceFile::ToText(files, {{"道具", "H4s+/=="}, {"Empty", ""}});
  EXPECT_EQ(
      text,
      "using System.Collections.Generic;\n"
      "using HotrunMVCS;\n"
      "namespace HotFix_Tessary.models\n"
      "{\n"
      "    public class XMLDataModel : MVCSModel\n"
      "    {\n"
      "        public static string NAME = \"XMLDataModel\";\n"
      "        public Dictionary<string, string> xmlDataDic = new Dictionary<string, string>()\n"
      "        {\n"
      "            {\"道具\",\"H4s+/==\"},\n"
      "            {\"Empty\",\"\"},\n"
      "        };\n"
      "    }\n"
      " }\n");
  // The stub supplies the base class that the generated source expects. It goes at the end because
  // using directives must come before any namespace.
  EXPECT_TRUE(Compiles(text + "namespace HotrunMVCS { public class MVCSModel {} }"));

  // Names are placed between quotes in the source, where these characters would end or change the
  // literal, so they are refused instead of written.
  for (const std::string name : {"a\"b", "a\\b", "a\nb", "a\u2028b"})
    EXPECT_NE(ErrorOf([&] {
                DataModelSourceFile::ToText(std::vector<JMVO>{{"", name}}, {{name, ""}});
              }),
              "");
}

TEST(GZipBase64Text, StandardToolsReadIt) {
  const std::string text = "<xml>道具</xml>\n";
  test::WriteTempFile("packed", GZipBase64Text::Pack(text));
  // Goes both ways: the tools unpack our text and pack it again for us to read. A pipeline reports
  // the status of its last command, so the contents are compared too.
  ASSERT_TRUE(Shell("base64 -d packed | gzip -d > plain && gzip < plain | base64 > theirs"));
  EXPECT_EQ(engine::ReadText(test::TempPath("plain")), text);
  EXPECT_EQ(GZipBase64Text::Unpack(engine::ReadText(test::TempPath("theirs"))), text);

  // Empty text stays empty in both directions, with no gzip header around nothing.
  EXPECT_EQ(GZipBase64Text::Pack(""), "");
  EXPECT_EQ(GZipBase64Text::Unpack(""), "");
  // The first text is not Base64 at all; the second has the form of Base64 but holds no gzip data,
  // so both layers must report an error.
  for (const char* wrong : {"not Base64!", "Zm9v"})
    EXPECT_NE(ErrorOf([&] { GZipBase64Text::Unpack(wrong); }), "") << wrong;
}

}  // namespace
}  // namespace tables
