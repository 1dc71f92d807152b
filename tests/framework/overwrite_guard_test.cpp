// What keeps one program from writing over another's change to the same file.
#include "framework/overwrite_guard.h"

#include <gtest/gtest.h>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "tests/support/test_support.h"

namespace QuillFramework {
namespace {

using test::Contains;
using test::ErrorOf;

// The two guards play two programs. Each remembers the file as it last read or wrote it, and Write
// refuses when the file no longer matches that.
TEST(OverwriteGuard, ReplacesOnlyWhatItHasReadOrWritten) {
  const std::string path = test::TempPath("new/file");
  OverwriteGuard mine, colleague;
  // The file does not exist yet, so it can be written without having been read.
  mine.Write(path, "1");
  mine.Write(path, "2");
  EXPECT_THROW(colleague.Write(path, "unread"), engine::Error);
  EXPECT_TRUE(colleague.Read(path, [](std::string_view) {}));
  colleague.Write(path, "3");
  // This guard last saw "2", but the file now holds "3".
  EXPECT_TRUE(Contains(ErrorOf([&] { mine.Write(path, "stale"); }), path));

  // A read whose parser fails does not entitle the guard to write. The next Write repeats the
  // parser's message, so the damaged content is kept and the cause is known.
  EXPECT_THROW(mine.Read(path, [](std::string_view) { throw engine::Error("line 7"); }),
               engine::Error);
  EXPECT_TRUE(Contains(ErrorOf([&] { mine.Write(path, "over damage"); }), "line 7"));
  EXPECT_EQ(engine::ReadText(path), "3");

  // WriteOver skips the comparison but records the new content, so the plain Write after it
  // succeeds again.
  mine.WriteOver(path, "4");  // as when the user has agreed to lose the colleague's change
  EXPECT_EQ(engine::ReadText(path), "4");
  EXPECT_FALSE(mine.Changed(path));
  mine.Write(path, "5");
  EXPECT_THROW(colleague.Write(path, "6"), engine::Error);
}

TEST(OverwriteGuard, KnowsWhenAnotherProgramHasChangedTheFile) {
  const std::string path = test::TempPath("file");
  const auto parse = [](std::string_view text) {
    if (text.starts_with("<")) throw engine::Error("damaged");
  };
  OverwriteGuard guard;
  EXPECT_FALSE(guard.Read(path, parse));
  EXPECT_FALSE(guard.Changed(path));
  // Each flag tells whether the file differs from what the guard saw last. Writing "made" a second
  // time is no change, since the content is equal.
  const std::pair<const char*, bool> steps[] = {
      {"made", true},      {"made", false},  {"<damaged", true},
      {"<damaged", false}, {"mended", true}, {nullptr, true},  // removed
  };
  for (const auto& [content, changed] : steps) {
    content ? engine::WriteText(path, content) : engine::RemovePath(path);
    EXPECT_EQ(guard.Changed(path), changed) << (content ? content : "removed");
    const bool damaged = content && *content == '<';
    if (changed) {
      // A read that fails in the parser still counts as having seen the file, so Changed is false
      // afterwards. Reading the removed file raises no error.
      EXPECT_EQ(ErrorOf([&] { guard.Read(path, parse); }).empty(), !damaged);
    }
    EXPECT_FALSE(guard.Changed(path)) << (content ? content : "removed");
  }
  guard.Write(path, "mine");
  EXPECT_FALSE(guard.Changed(path));
}

}  // namespace
}  // namespace QuillFramework
