/*
 * Reads the same text from a plain file and from a zip entry through several spellings of the
 * address, and checks what is reported for missing and malformed ones.
 */
#include "platform/net/file_loader.h"

#include "platform/base/text.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

TEST(FileLoader, ReadsFilesAndArchiveEntriesWithEitherSlash) {
  // The "!/" in the folder name is also what parts an archive from its entry, so a split at the
  // first one would cut "odd!/package.zip" short.
  const std::string file = test::WriteTempFile("odd!/plain.txt", "content");
  const std::string package = test::TempPath("odd!/package.zip");
  ZipWriter writer(package);
  writer.Add("assets/res/packed.txt", "content");
  writer.Finish();

  FileLoader loader;
  for (const std::string& address :
       {file, "file://" + file, "file:///" + file, "file:///" + ReplaceAll(file, "/", "\\"),
        "jar:file://" + package + "!/assets/res/packed.txt"}) {
    EXPECT_TRUE(loader.Exists(address)) << address;
    EXPECT_EQ(loader.Read(address), ToBytes("content")) << address;
    EXPECT_FALSE(loader.Exists(address + ".missing")) << address;
    EXPECT_TRUE(
        test::Contains(test::ErrorOf([&] { loader.Read(address + ".missing"); }), ".missing"));
  }
  for (const std::string& address :
       {std::string(), "http://host" + file, "jar:file://" + file + "!/a"}) {
    EXPECT_THROW(loader.Read(address), Error) << address;
  }
}

}  // namespace
}  // namespace engine
