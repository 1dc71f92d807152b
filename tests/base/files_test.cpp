/*
 * Exercises writing, hashing and zip reading against real files, with failures brought about
 * through resource limits, permissions and altered bytes. Several tests change the state of the
 * whole process, such as its file size limit or user, and put that back before checking the
 * results.
 */
#include "platform/base/files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/base/digest.h"
#include "platform/base/zip_archive.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

using test::Contains;
using test::ErrorOf;

TEST(Files, FailedWriteKeepsTheOldContentAndLeavesNothingBehind) {
  const std::string file = test::WriteTempFile("save/slot.json", "old");
  // Otherwise exceeding the limit would end the process by signal instead of making the write
  // fail.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops, to 100 bytes against the 1000 written, so that the process may
  // raise it again.
  const rlimit fullDisk{100, limit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &fullDisk);
  const std::string error = ErrorOf([&] { WriteText(file, std::string(1000, 'x')); });
  ::setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_TRUE(Contains(error, file));
  EXPECT_EQ(ReadText(file), "old");
  EXPECT_EQ(ListFolder(FolderOf(file)), std::vector<std::string>{"slot.json"});
}

TEST(Files, WriteGoesThroughALinkAndSparesAPipe) {
  const std::string file = test::WriteTempFile("elsewhere/map.json", "old");
  const std::string link = test::TempPath("link.json");
  ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
  WriteText(link, "new");
  EXPECT_EQ(ReadText(file), "new");

  const std::string pipe = test::TempPath("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_THROW(WriteText(pipe, "new"), FileError);
  // FileExists is false for a pipe, so it would turn true if the write had put a regular file in
  // its place.
  EXPECT_FALSE(FileExists(pipe));
}

TEST(Files, WriteProtectedFileIsNotReplaced) {
  const std::string file = test::WriteTempFile("open/map.json", "old");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  // Anyone may create files here, so a refusal can only come from the mode of map.json itself.
  ASSERT_EQ(::chmod(FolderOf(file).c_str(), 0777), 0);
  // Relative names spare the other user from needing access to the folders above.
  ASSERT_EQ(::chdir(FolderOf(file).c_str()), 0);

  // Root may write anything, so it steps down meanwhile.
  constexpr uid_t kNobody = 65534;
  const uid_t user = ::getuid();
  const uid_t writer = user == 0 ? kNobody : user;
  // The saved id stays the old user, which is what permits the step back below.
  ASSERT_EQ(::setresuid(writer, writer, user), 0);
  // Shows that the folder is writable, so the next failure concerns the protected file.
  EXPECT_NO_THROW(WriteText("other.json", "new"));
  EXPECT_THROW(WriteText("map.json", "new"), FileError);
  ASSERT_EQ(::setresuid(user, user, user), 0);
  EXPECT_EQ(ReadText(file), "old");
}

TEST(Files, DigestCoversAFileOfManyPieces) {
  const std::string file = test::WriteTempFile("a", std::string(1'000'000, 'a'));
  EXPECT_EQ(Md5OfFile(file), "7707d6ae4e027c70eea2a935c2296f21");
}

TEST(ZipArchive, DamageIsAnArchiveErrorAndAMissingFileIsNot) {
  const std::string file = test::TempPath("a.zip");
  ZipWriter writer(file);
  writer.Add("地图/1.txt", std::string(5000, 'x'));
  writer.Finish();
  // Opens the archive anew each time, so every call sees the file's present content.
  const auto read = [&] {
    const ZipReader reader(file);
    return reader.Read(*reader.Find("地图/1.txt"));
  };
  EXPECT_EQ(read(), Bytes(5000, 'x'));

  Bytes bytes = ReadBytes(file);
  // A local header takes 30 bytes and this name 12 in UTF-8, so without extra fields the data
  // starts at 42.
  bytes[50] ^= 0x55;  // within the compressed data
  WriteBytes(file, bytes);
  EXPECT_THROW(read(), ArchiveError);
  // A zip's directory stands at its end and is lost by the cut.
  WriteBytes(file, ByteView(bytes).first(60));
  EXPECT_THROW(read(), ArchiveError);
  RemovePath(file);
  EXPECT_THROW(read(), FileError);
}

}  // namespace
}  // namespace engine
