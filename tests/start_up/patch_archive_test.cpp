/*
 * Extracts small handmade archives into a folder that already holds one old file. A good archive
 * must arrive completely, and a refused or failed one must leave the folder as it was. Each
 * archive starts with a sound entry that would replace the old file, so an extraction that writes
 * before it has checked everything is caught.
 */
#include "host/update/patch_archive.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/base/zip_archive.h"
#include "tests/start_up/support/published_game.h"
#include "tests/support/test_support.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PatchArchive : public testing::Test {
 protected:
  PatchArchive() { test::WriteTempFile("device/resources/!first", "old"); }

  // An archive whose first entry is sound.
  void Write(test::Files entries) {
    entries["!first"] = "new";
    test::WriteZip(archive, entries);
  }

  void Extract() { ExtractPatch(archive, folder, folder + "/tempPath"); }

  void ExpectUntouched() {
    // Lists from the parent of the resource folder, so that a file which escaped by one level
    // shows up too.
    EXPECT_THAT(ListFilesBelow(test::TempPath("device")), ElementsAre("resources/!first"));
    EXPECT_EQ(ReadText(folder + "/!first"), "old");
  }

  void ExpectRefused() {
    EXPECT_THROW(Extract(), ArchiveError);
    ExpectUntouched();
  }

  const std::string archive = test::TempPath("patch.zip");
  const std::string folder = test::TempPath("device/resources");
};

TEST_F(PatchArchive, TakesEitherSlashAndMakesFolders) {
  // The two dots in "d..e" are part of a name and no step to the parent folder.
  Write({{"a\\b", "1"}, {"./c//d..e", "2"}, {"empty/", ""}});
  Extract();
  EXPECT_THAT(ListFilesBelow(folder), ElementsAre("!first", "a/b", "c/d..e"));
  EXPECT_TRUE(FolderExists(folder + "/empty"));
}

TEST_F(PatchArchive, NothingOfARefusedArchiveIsWritten) {
  // "a" cannot be both a file and a folder. "a-b" sorts between "a" and "a/b", so comparing
  // neighbours alone would miss that clash. In the last two cases the version file is broken JSON,
  // or its version is a number.
  const test::Files refused[] = {
      {{"../escape", "x"}},
      {{"a/../../escape", "x"}},
      {{"..\\escape", "x"}},
      {{test::TempPath("device/absolute"), "x"}},
      {{"C:\\escape", "x"}},
      {{"a", "x"}, {"a-b", "x"}, {"a/b", "x"}},
      {{"a", "x"}, {"a/", ""}},
      {{"a", "x"}, {"a\\b\\", ""}},
      {{"version.json", R"({"version": )"}},
      {{"./version.json", R"({"version": 2})"}},
  };
  for (const test::Files& entries : refused) {
    SCOPED_TRACE(entries.begin()->first);
    Write(entries);
    ExpectRefused();
  }
}

TEST_F(PatchArchive, ALinkIsRefused) {
  Write({{"link", "/etc"}});
  // The last record of the central directory has its Unix file type in the byte at offset 41.
  std::string bytes = ReadText(archive);
  // The signature marks a central directory record, and rfind gives the last one, that of "link".
  // The new byte holds the file type of a symbolic link.
  bytes[bytes.rfind("PK\1\2") + 41] = '\xA1';
  WriteText(archive, bytes);
  ExpectRefused();
}

TEST_F(PatchArchive, DamageInALaterEntryChangesNothing) {
  Write({{"late", test::Noise(10'000)}});
  std::string bytes = ReadText(archive);
  // The noise fills most of the archive, so byte 5000 lies in the data of "late", after the sound
  // entry.
  bytes[5000] ^= 1;
  WriteText(archive, bytes);
  ExpectRefused();
}

TEST_F(PatchArchive, AFullDiskIsNotTheArchivesFault) {
  Write({{"large", std::string(2 << 20, 'x')}});
  // By default this signal would end the test process. Ignored, it lets a write beyond the 1 MiB
  // limit fail with an error. The archive has to be written before the limit applies.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit almostFullDisk{1 << 20, 1 << 20};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &almostFullDisk), 0);
  EXPECT_THROW(Extract(), FileError);
  ExpectUntouched();
}

}  // namespace
