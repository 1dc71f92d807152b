/*
 * Runs QuillTool's file, download and reflection helpers against real temporary files and a local
 * game server. Reading and writing report failure by an exception, while copying and invoking
 * write to the log, and a fetch gives no bytes. The asynchronous calls are run to their end by
 * test::Finish before their results are compared.
 */
#include "framework/quill_tool.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/base/describe.h"
#include "platform/base/files.h"
#include "sample/server/game_server.h"
#include "tests/support/run_task.h"

using namespace engine;
using testing::ElementsAre;

namespace QuillFramework {
namespace {

TEST(QuillTool, AByteOrderMarkOverrulesTheEncoding) {
  const std::string marked = test::WriteTempFile("marked", "\xEF\xBB\xBF地图");
  // The length is given because the text contains zero bytes; without it the string would end
  // after "a".
  const std::string wide = test::WriteTempFile("wide", std::string("a\0b\0", 4));
  // The file starts with the UTF-8 mark, so it is read as UTF-8 although UTF-16 was asked for, and
  // the mark is not part of the result.
  EXPECT_EQ(QuillTool::ReadFile(marked, Encoding::Utf16Le), "地图");
  // Without a mark the requested encoding holds, even in the method named for UTF-8.
  EXPECT_EQ(QuillTool::ReadFileUTF8(wide, Encoding::Utf16Le), "ab");
  EXPECT_THROW(QuillTool::ReadFile(test::TempPath("missing")), FileError);
}

TEST(QuillTool, AWriteReplacesTheFileWholeOrNotAtAll) {
  const std::string path = test::WriteTempFile("folder/file", "a longer text");
  QuillTool::WriteFile("", path);
  // The MD5 digest of no bytes: nothing of the longer text is left behind.
  EXPECT_EQ(QuillTool::GetLocalFileMD5(path), "d41d8cd98f00b204e9800998ecf8427e");

  QuillTool::WriteFile("old", path);
  // Writing past the limit raises this signal, which by default ends the process. Ignored, it lets
  // the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  // The limit is 1 MiB and the text 2 MiB, so the write breaks off midway. The hard limit is
  // lowered too, so an ordinary process cannot raise it again afterwards.
  const rlimit almostFullDisk{1 << 20, 1 << 20};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &almostFullDisk), 0);
  EXPECT_THROW(QuillTool::WriteFile(std::string(2 << 20, 'x'), path), FileError);
  EXPECT_EQ(ReadText(path), "old");
  // No temporary file may stay beside the target after the failure.
  EXPECT_THAT(ListFolder(FolderOf(path)), ElementsAre("file"));
}

TEST(QuillTool, AFolderCopyMergesAndAnErrorEndsOnlyItsOwnLevel) {
  for (const char* name : {"from/a/1", "from/a/2", "from/b"}) test::WriteTempFile(name, "new");
  // A folder stands where the file a/1 should go. That error ends the copying of folder a, so a/2
  // is missing too, but b on the level above is still replaced, and c, which has no counterpart,
  // stays.
  for (const char* name : {"to/a/1/in-the-way", "to/b", "to/c"}) test::WriteTempFile(name, "old");
  QuillTool::CopyAllFile(test::TempPath("from"), test::TempPath("to"));
  EXPECT_THAT(ListFilesBelow(test::TempPath("to")), ElementsAre("a/1/in-the-way", "b", "c"));
  EXPECT_EQ(ReadText(test::TempPath("to/b")), "new");
  EXPECT_EQ(test::LoggedErrors().size(), 1U);

  // A copy into a folder below its source would keep finding its own output, so it is refused
  // before the target is made.
  QuillTool::CopyAllFile(test::TempPath("from"), test::TempPath("from/copy"));
  EXPECT_EQ(test::CountLogged("into itself"), 1);
  EXPECT_FALSE(FolderExists(test::TempPath("from/copy")));
}

TEST(QuillTool, GetsAFileOrReportsTheFailure) {
  test::WriteTempFile("served/there", "content");
  const sample::GameServer server({.patchFolder = test::TempPath("served")});
  for (const auto& [name, expected] : {std::pair("there", std::optional(ToBytes("content"))),
                                       std::pair("missing", std::optional<Bytes>())}) {
    const std::string url = server.Url("/tqpatches/tqor/") + name;
    EXPECT_EQ(QuillTool::GetUrlFile(url), expected);
    std::vector<std::pair<std::optional<Bytes>, bool>> calls;
    test::Finish(QuillTool::GetUrlFile(
        url, [&](auto bytes, bool failed) { calls.emplace_back(bytes, failed); }));
    // The callback comes exactly once, and its flag is true just when there are no bytes.
    EXPECT_THAT(calls, ElementsAre(std::pair(expected, !expected)));
  }
  // Expected once, although the missing file is asked for twice, with and without a callback.
  EXPECT_EQ(test::CountLogged(" ,无法获取的文件路径："), 1);
}

TEST(QuillTool, AFailedDownloadLeavesTheOldFile) {
  test::WriteTempFile("served/file", "new content");
  const std::string target = test::WriteTempFile("downloads/file", "old");
  sample::GameServer server({.patchFolder = test::TempPath("served")});
  std::vector<bool> failures;
  int progressCalls = 0;
  const auto download = [&] {
    test::Finish(QuillTool::DownLoadFile(
        server.Url("/tqpatches/tqor/file"), target,
        [&](bool failed) { failures.push_back(failed); }, [&](float) { ++progressCalls; }));
  };

  // The connection breaks after 3 of the 11 bytes of "new content", when part of the file has
  // already arrived.
  server.Intercept("/file", [](const auto&, sample::HttpReply& reply) {
    reply.delivery = sample::Delivery::DropInBody;
    reply.faultOffset = 3;
  });
  download();
  EXPECT_EQ(ReadText(target), "old");
  // The partial download must not stay beside the target either.
  EXPECT_THAT(ListFolder(FolderOf(target)), ElementsAre("file"));

  // Removes the fault, so the same call now succeeds.
  server.Intercept("/file", nullptr);
  download();
  EXPECT_EQ(ReadText(target), "new content");
  EXPECT_THAT(failures, ElementsAre(true, false));
  EXPECT_GE(progressCalls, 2);
}

class Secretive {
  ENGINE_RECORD(Secretive)

 private:
  static int Twice(int value) { return 2 * value; }
};

// Registers a private method, which puts it within reach of a call by name.
ENGINE_DESCRIBE(Secretive) { type.Method("Twice", &Secretive::Twice); }

TEST(QuillTool, InvokesAPrivateStaticMethodByName) {
  const Json arguments[] = {21};
  const TypeInfo& type = Secretive::StaticType();
  EXPECT_EQ(QuillTool::InvokeNonPublicStaticMethod(type, "Twice", arguments), Json(42));
  // An unknown name gives a null value and a log entry, not an exception.
  EXPECT_TRUE(QuillTool::InvokeNonPublicStaticMethod(type, "Thrice", arguments).IsNull());
  EXPECT_THAT(test::LoggedErrors(), ElementsAre("Secretive not found method : Thrice"));
}

}  // namespace
}  // namespace QuillFramework
