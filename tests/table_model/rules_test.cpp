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
  for (const char* key : {"x", "10", "2", "", "-7", "2", "2147483648", "2147483647"})
    rows.push_back({{"id", key}, {"was", std::to_string(rows.size())}});
  EXPECT_EQ(SortByKey(rows, "id", 5), 2);
  std::string order;
  for (const Row& row : rows) order += row.ValueOr("was");
  EXPECT_EQ(order, "42517036");
}

TEST(Rows, HaveATabSeparatedForm) {
  const std::vector<TitleVO> fields = {{.titName = "name", .type = 1}, {.titName = "id"}};
  const std::vector<Row> rows = {{{"id", "1"}, {"name", "a"}}, {{"name", "b"}, {"id", "2"}}};
  EXPECT_EQ(ToTabText(rows, fields), "#start\n0\t1\nid\tname\n1\ta\n2\tb\n#end");
  EXPECT_EQ(ToTabText({}, fields), "");
}

TEST(Links, DropOnlyKeysThatAReadableTableLacks) {
  const std::vector<GLListVO> linked = {{"3", "same"}, {"9", "same"}, {"", "keyless"}};
  EXPECT_EQ(JoinLinks(ResolveLinks("3_9__4_3", &linked), &GLListVO::key), "3_9_3");
  EXPECT_EQ(JoinLinks(ResolveLinks("3_9__4_3", nullptr), &GLListVO::key), "3_9__4_3");
  EXPECT_TRUE(ResolveLinks("", nullptr).empty());
}

TEST(Checks, RefuseTemplatesThatWouldNotReadBack) {
  const std::vector<XMLTempVO> others = {{.tempName = "Hero"}};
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
      {{.tempName = "T", .isCreatType = 1, .typeDic = {{"1", "a,b"}}}, "a,b"},
      {{.tempName = "T", .isCreatChildType = 1, .childTypeDic = {{"1=", {}}}}, "1="},
      {{.tempName = "T", .isCreatChildType = 1, .childTypeDic = {{"1", {{"2@", "x"}}}}}, "2@"}};
  for (const auto& [record, message] : cases)
    EXPECT_TRUE(Contains(ErrorOf([&] { CheckTemplate(record, others); }), message));
  for (const char* name : {"道具 2", "Console", "COM10", "nul_item"})
    EXPECT_NO_THROW(CheckTemplate({.tempName = name, .titleList = {{.titName = "名"}}}, others));
}

TEST(WorkFolder, NoTemplateNameLeadsOutside) {
  const WorkFolder folder{"C:\\work"};
  EXPECT_EQ(folder.TablePath("Item"), "C:\\work/xml/Item.xml");
  EXPECT_THROW(folder.TablePath("../../Item"), engine::Error);
  EXPECT_THROW(folder.SourcePath("..\\..\\Item"), engine::Error);
}

}  // namespace
}  // namespace tables
