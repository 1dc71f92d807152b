/*
 * Runs the generator screen against files in the temporary folder and checks the source file it
 * writes. The fixture prepares the folders and opens the screen; the tests then fill its list of
 * files, start it and step the frames one by one.
 */
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "tests/table_editor/designer.h"
#include "tools/generator/jm_main.h"

namespace tables {
namespace {

using test::Contains;

class Generator : public Designer {
 protected:
  Generator() {
    engine::Application::programDataFolder = test::TempPath("client/data");
    engine::CreateFolder(engine::Application::programDataFolder);
    engine::CreateFolder(engine::FolderOf(source));
    engine::Scene::LoadNow("JMMain");
    test::RunFrames();
  }

  // Initialized before the constructor's body runs, which already needs it to create the folder.
  const std::string source = test::TempPath("HotFix_Tessary/HotFix_Tessary/models/XMLDataModle.cs");
};

TEST_F(Generator, TheButtonOnlyShowsTheNotice) {
  const JMMain& screen = On<JMMain>();
  EXPECT_EQ(screen.ok->alpha(), 0);
  Click(*screen.jmBtn);
  EXPECT_EQ(screen.ok->alpha(), 1);
  EXPECT_EQ(screen.ok->text(), "请使用 editor中的 【配置文件相关/配置文件更新】");
  EXPECT_FALSE(engine::FileExists(source));
}

// Both entries share a name, so both lines carry the second file's content, packed without its
// byte order mark. One frame is not enough for two files, and nothing is written until the last is
// packed.
TEST_F(Generator, PacksOneFileEachFrameAndALaterNameWins) {
  JMMain& screen = On<JMMain>();
  screen.jmVOList = {{test::WriteTempFile("a.xml", "earlier"), "Item"},
                     {test::WriteTempFile("b.xml", "\xEF\xBB\xBF道具"), "Item"}};
  screen.loadStart();
  test::RunFrames();
  EXPECT_FALSE(engine::FileExists(source));
  test::RunFrames();
  EXPECT_EQ(screen.ok->text(), "OK!");
  const std::string line =
      "            {\"Item\",\"" + JMMain::GZipCompressString("道具") + "\"},\n";
  EXPECT_TRUE(Contains(engine::ReadText(source), "{\n" + line + line + "        };"));
}

TEST_F(Generator, AMissingFileOrABadNameLeavesTheEarlierSource) {
  engine::WriteText(source, "earlier");
  JMMain& screen = On<JMMain>();
  screen.jmVOList = {{test::TempPath("late.xml"), "a\"b"}};
  screen.loadStart();
  test::RunFrames();
  EXPECT_TRUE(Contains(screen.ok->text(), "late.xml：无法打开：文件或文件夹不存在"));

  // With the file in place, the second run can fail only on the name, whose quote would end the
  // string literal in the source.
  test::WriteTempFile("late.xml", "<xml/>");
  screen.loadStart();
  test::RunFrames();
  EXPECT_TRUE(Contains(screen.ok->text(), "a\"b"));
  EXPECT_EQ(engine::ReadText(source), "earlier");
}

}  // namespace
}  // namespace tables
