/*
 * Checks the rules that stand between typed values and the files: sorting and exporting rows,
 * resolving links, and refusing templates, rows, keys and names that could not be stored or read.
 * The check functions return nothing and throw an error, so most tests run a table of inputs
 * through ErrorOf and look for a part of the message. Accepted neighbours of the refused values
 * are tested as well, so that a rule cannot quietly become too strict.
 */
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "tests/support/test_support.h"
#include "tools/table_model/checks.h"
#include "tools/table_model/links.h"
#include "tools/table_model/rows.h"
#include "tools/table_model/work_folder.h"

namespace tables {
namespace {

using test::Contains;
using test::ErrorOf;

TEST(Rows, SortAsIntegersKeepingTiesInOrderAndOtherKeysLast) {
  std::vector<Row> rows;
  // The field was records the starting place of each row, so the order can be read off after
  // sorting.
  for (const char* key : {"x", "10", "2", "", "-7", "2", "2147483648", "2147483647"})
    rows.push_back({{"id", key}, {"was", std::to_string(rows.size())}});
  // Follows the row at index 5, the second with key 2, to its new index 2, behind -7 and the other
  // 2.
  EXPECT_EQ(SortByKey(rows, "id", 5), 2);
  std::string order;
  for (const Row& row : rows) order += row.ValueOr("was");
  // By starting place: -7, the two 2s, 10 and 2147483647 come first as integers. Then x, the empty
  // key and 2147483648, which is one too large for an int, keep the order they had.
  EXPECT_EQ(order, "42517036");
}

TEST(Rows, HaveATabSeparatedForm) {
  const std::vector<TitleVO> fields = {{.titName = "name", .type = 1}, {.titName = "id"}};
  // The second row holds its values in the other order and must still be written under the same
  // columns, id before name.
  const std::vector<Row> rows = {{{"id", "1"}, {"name", "a"}}, {{"name", "b"}, {"id", "2"}}};
  EXPECT_EQ(ToTabText(rows, fields), "#start\n0\t1\nid\tname\n1\ta\n2\tb\n#end");
  EXPECT_EQ(ToTabText({}, fields), "");
}

TEST(Links, DropOnlyKeysThatAReadableTableLacks) {
  const std::vector<GLListVO> linked = {{"3", "same"}, {"9", "same"}, {"", "keyless"}};
  // The list splits into 3, 9, an empty part, 4 and 3. Key 4 is not in the table and is dropped,
  // as is the empty part, although a row without a key exists. The repeated 3 stays.
  EXPECT_EQ(JoinLinks(ResolveLinks("3_9__4_3", &linked), &GLListVO::key), "3_9_3");
  // A null table stands for one that could not be read. Nothing can be called missing then, so
  // every part is kept, or saving the row would lose links.
  EXPECT_EQ(JoinLinks(ResolveLinks("3_9__4_3", nullptr), &GLListVO::key), "3_9__4_3");
  EXPECT_TRUE(ResolveLinks("", nullptr).empty());
}

TEST(Checks, RefuseTemplatesThatWouldNotReadBack) {
  const std::vector<XMLTempVO> others = {{.tempName = "Hero"}};
  // A table's name is also its file name, so the rules of Windows apply: hero clashes with Hero,
  // and a device name such as Con or aux is refused in any case and with an ending. Codes and
  // labels may not hold the characters that separate them in the packed text. The default of a key
  // must be an integer even if its field has type 1, text.
  const std::pair<XMLTempVO, const char*> cases[] = {
      {{}, "不能为空"},
      {{.tempName = "hero"}, "已被"},
      {{.tempName = "../up"}, "文件名"},
      {{.tempName = "a\\b"}, "文件名"},
      {{.tempName = "a\nb"}, "文件名"},
      {{.tempName = "Con"}, "文件名"},
      {{.tempName = "aux .old"}, "文件名"},
      {{.tempName = "LPT1"}, "文件名"},
      {{.tempName = std::string(300, 'a')}, "文件名"},
      {{.tempName = "T", .titleList = {{.titName = "a b"}}}, "XML 名称"},
      {{.tempName = "T", .titleList = {{.titName = "a"}, {.titName = "a"}}}, "重复"},
      {{.tempName = "T", .titleList = {{.titName = "a", .mrValue = "\x01"}}}, "无法保存"},
      {{.tempName = "T", .titleList = {{.titName = "hp", .mrValue = "abc"}}},
       "字段“hp”的默认值必须是整数，而不是“abc”"},
      {{.tempName = "T", .titleList = {{.titName = "hp", .mrValue = "1e99"}}}, "默认值必须是整数"},
      {{.tempName = "T", .titleList = {{.titName = "id", .type = 1, .isKey = 1, .mrValue = "x"}}},
       "主键“id”的默认值必须是整数"},
      {{.tempName = "T", .isCreatType = 1, .typeDic = {{"1", "a,b"}}}, "a,b"},
      {{.tempName = "T", .isCreatChildType = 1, .childTypeDic = {{"1=", {}}}}, "1="},
      {{.tempName = "T", .isCreatChildType = 1, .childTypeDic = {{"1", {{"2@", "x"}}}}}, "2@"}};
  for (const auto& [record, message] : cases)
    EXPECT_TRUE(Contains(ErrorOf([&] { CheckTemplate(record, others); }), message));
  // These come close to reserved names without being one: Console merely starts with Con, and the
  // numbered ports end at COM9.
  for (const char* name : {"道具 2", "Console", "COM10", "nul_item"})
    EXPECT_NO_THROW(CheckTemplate({.tempName = name, .titleList = {{.titName = "名"}}}, others));
  // A text field, an int list and a link may have any default; a link takes none anyway.
  EXPECT_NO_THROW(
      CheckTemplate({.tempName = "T",
                     .titleList = {{.titName = "hp", .mrValue = "-5"},
                                   {.titName = "name", .type = 1, .mrValue = "abc"},
                                   {.titName = "list", .type = 2, .mrValue = "1_2"},
                                   {.titName = "one", .mrValue = "x", .biaoName = "T"}}},
                    others));
}

TEST(Checks, RefuseValuesThatTheirFieldCannotHold) {
  const std::vector<TitleVO> fields = {
      {.titName = "id", .isKey = 1},
      {.titName = "hp"},
      {.titName = "name", .type = 1},
      {.titName = "list", .type = 2},
      {.titName = "grid", .type = 3},
      {.titName = "one", .biaoName = "Item"},
      {.titName = "many", .type = 2, .biaoName = "Item", .isMore = 1},
      {.titName = "pick", .biaoName = "Item", .isMore = 1}};
  // Sits on the edges of what is allowed: the smallest and the largest int, and an empty value in
  // a field that is not the key. The parts of an int list or a grid are not checked.
  const Row fine = {{"id", "-2147483648"}, {"hp", ""},      {"name", "abc"},
                    {"list", "1_x"},       {"grid", "x|y"}, {"one", "2147483647"},
                    {"many", "1_3"},       {"pick", "3"}};
  EXPECT_NO_THROW(CheckRow(fine, fields));
  // An empty value is refused for the key alone. The field pick may link to several rows by
  // isMore, but its type 0 has room for one key, so 1_3 is refused while 3 passes.
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {"hp", "abc", "字段“hp”必须是整数，而不是“abc”"},
      {"hp", "1e99", "字段“hp”必须是整数，而不是“1e99”"},
      {"hp", "1.5", "字段“hp”必须是整数"},
      {"hp", "99999999999999999999", "字段“hp”的值“99999999999999999999”超出了整数的范围"},
      {"one", "-2147483649", "字段“one”的值“-2147483649”超出了整数的范围"},
      {"pick", "1_3", "字段“pick”的类型是 0（int），只能链接一行，而不是“1_3”"},
      {"pick", "x", "字段“pick”必须是整数，而不是“x”"},
      {"id", "2147483648", "主键“id”的值“2147483648”超出了整数的范围（-2147483648 到 2147483647）"},
      {"id", "", "主键“id”必须是整数，而不是“”"},
      {"id", "x", "主键“id”必须是整数，而不是“x”"},
  };
  for (const auto& [field, value, message] : cases) {
    // Starts from the accepted row each time, so the error can come only from the one changed
    // value.
    Row row = fine;
    row[field] = value;
    EXPECT_TRUE(Contains(ErrorOf([&] { CheckRow(row, fields); }), message)) << field << value;
  }
}

TEST(Checks, GiveNoRowTheKeyOfAnother) {
  const auto row = [](const char* id, const char* name) { return Row{{"id", id}, {"name", name}}; };
  const std::vector<Row> rows = {row("1", "a"), row("2", "b"), row("1", "c"), row("x", "d")};
  // The second member is the index of the row being replaced, or nothing for a new row. Indexes
  // start at 0 and the messages count from 1. Keys are compared as integers, so 02 clashes with 2.
  // A row may keep the key it had, even a repeated one, but may not move to one in use.
  const std::tuple<Row, std::optional<size_t>, std::string> cases[] = {
      {row("2", "new"), std::nullopt, "主键“id”的值“2”已被第 2 行“b”使用"},
      {row("02", "new"), std::nullopt, "主键“id”的值“02”已被第 2 行“b”使用"},
      {row("1", "b"), 1, "已被第 1 行“a”使用"},
      {row("x", "new"), std::nullopt, "已被第 4 行“d”使用"},
      {row("1", "c again"), 2, ""},  // It had that key before, as row 1 has too.
      {row("2", "b again"), 1, ""},
      {row("3", "new"), std::nullopt, ""},
  };
  for (const auto& [saved, replaced, message] : cases) {
    const std::string error = ErrorOf([&] { CheckKeyIsFree(saved, rows, replaced, "id", "name"); });
    // An empty message is a save that goes ahead, not one that may say anything.
    if (message.empty())
      EXPECT_EQ(error, "") << saved.ValueOr("name");
    else
      EXPECT_TRUE(Contains(error, message)) << saved.ValueOr("name");
  }
  // Without a key field there is nothing to compare, so a repeated value passes.
  EXPECT_NO_THROW(CheckKeyIsFree(row("2", "keyless"), rows, std::nullopt, "", "name"));

  EXPECT_EQ(RepeatedKeys(rows, "id"),
            "主键“id”有重复的值：“1”（第 1、3 行）。链接只认得其中一行；请改成各不相同的值");
  EXPECT_EQ(RepeatedKeys({rows.begin(), rows.begin() + 2}, "id"), "");
}

TEST(Checks, ATemplateThatGeneratesAClassNeedsCSharpNames) {
  // Takes the record by value, so the cases keep isCreatCode 0 and can be checked a second time
  // without a class.
  const auto withCode = [](XMLTempVO record) {
    record.isCreatCode = 1;
    return record;
  };
  // These names can be saved as a file or an XML attribute, so they fail only when a class is
  // asked for. The middle dot, for example, is allowed inside an XML name but not in a C# one.
  const std::pair<XMLTempVO, const char*> cases[] = {
      {{.tempName = "my table-1", .titleList = {{.titName = "id"}}},
       "表名“my table-1”不是合法的 C# 名称"},
      {{.tempName = "T", .titleList = {{.titName = "max-hp"}}}, "字段名“max-hp”不是合法的 C# 名称"},
      {{.tempName = "T", .titleList = {{.titName = "a.b"}}}, "字段名“a.b”不是合法的 C# 名称"},
      {{.tempName = "T", .titleList = {{.titName = "a·b"}}}, "字段名“a·b”不是合法的 C# 名称"},
      {{.tempName = "T", .titleList = {{.titName = "class"}}}, "字段名“class”是 C# 的关键字"},
      {{.tempName = "int", .titleList = {}}, "表名“int”是 C# 的关键字"},
      {{.tempName = "T", .titleList = {{.titName = "T"}}}, "字段名“T”与表名相同"},
      {{.tempName = "T", .titleList = {{.titName = "a", .type = 4}}}, "字段“a”的类型是 4"},
  };
  for (const auto& [record, message] : cases) {
    EXPECT_TRUE(Contains(ErrorOf([&] { CheckTemplate(withCode(record), {}); }), message))
        << record.tempName;
    EXPECT_NO_THROW(CheckTemplate(record, {})) << "without a class, " << record.tempName;
  }
}

TEST(WorkFolder, NoTemplateNameLeadsOutside) {
  const WorkFolder folder{"C:\\work"};
  EXPECT_EQ(folder.TablePath("Item"), "C:\\work/xml/Item.xml");
  // Both kinds of slash are refused whatever the platform, and by the table path and the source
  // path alike, before a path is returned.
  EXPECT_THROW(folder.TablePath("../../Item"), engine::Error);
  EXPECT_THROW(folder.SourcePath("..\\..\\Item"), engine::Error);
}

}  // namespace
}  // namespace tables
