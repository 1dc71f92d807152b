/*
 * Runs the packer as a child process and judges it by its exit code, its output and the files that
 * it leaves. The fixture first publishes the folder v1 as release 1.0.0, which puts a
 * rootConfig.json into the patches folder. A test then fills v2 and asks for a patch from v1 to
 * v2, and the checksum in rootConfig.json shows which assembly is the published one.
 */
#include <gmock/gmock.h>

#include "platform/assets/built_in_resources.h"
#include "platform/base/digest.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/system/process.h"
#include "tests/support/test_support.h"

using namespace engine;
using test::TempPath;

namespace {

class Packer : public testing::Test {
 protected:
  // Uses `patches` although it is declared last: members are initialized before the constructor's
  // body runs.
  Packer() {
    test::WriteTempFile("v1/HotFix_Tessary.dll", "first");
    EXPECT_TRUE(Run({"application", "--from", TempPath("v1"), "--version", "1.0.0", "--app-version",
                     "1.0.0", "--out", TempPath("game.zip"), "--patches", patches}));
  }

  // Both of the packer's output streams, in one.
  static ProcessResult RunPacker(std::vector<std::string> arguments) {
    // Bash takes "-" as its $0 and passes the rest on through "$@", so an argument with spaces
    // stays whole. The exit code is that of the packer, the last command run.
    arguments.insert(arguments.begin(),
                     {"bash", "-c", R"("$@" 2>&1)", "-", InstallFolder() + "/bin/tessary-packer"});
    return RunProcess(arguments);
  }

  static bool Run(const std::vector<std::string>& arguments) {
    return RunPacker(arguments).exitCode == 0;
  }

  // Returns the command instead of running it, so that tests can look at the output as well. The
  // test has to fill v2 first.
  std::vector<std::string> PatchCommand(const std::string& version) const {
    return {"patch",     "--from", TempPath("v2"), "--since", TempPath("v1"),
            "--version", version,  "--out",        patches};
  }

  bool Patch(const std::string& version) const { return Run(PatchCommand(version)); }

  // Compares the published checksum with the MD5 of the given content, not with a file on disk.
  bool VouchesFor(std::string_view assembly) const {
    return Json::ParseFile(patches + "/rootConfig.json").At("DllMd5").AsString() ==
           Md5(AsBytes(assembly));
  }

  const std::string patches = TempPath("patches");
};

TEST_F(Packer, VouchesForTheFirstReleaseAndThenForItsPatch) {
  EXPECT_TRUE(VouchesFor("first"));
  test::WriteTempFile("v2/HotFix_Tessary.dll", "second");
  EXPECT_TRUE(Patch("1.0.1"));
  EXPECT_TRUE(VouchesFor("second"));
}

TEST_F(Packer, PublishesNothingThatWouldLockPlayersOut) {
  test::WriteTempFile("v2/picture", "the only file that has changed");
  // So far v2 has no assembly. The next line adds one, which leaves the version as the sole reason
  // for the refusals that follow: two parts, a trailing letter, an empty part.
  EXPECT_FALSE(Patch("1.0.1"));
  test::WriteTempFile("v2/HotFix_Tessary.dll", "second");
  for (const char* version : {"1.1", "1.0.1b", "1..1"}) EXPECT_FALSE(Patch(version)) << version;

  // A refusal must leave no archive behind, and the old checksum must still stand.
  EXPECT_THAT(ListFolder(patches), testing::ElementsAre("rootConfig.json"));
  EXPECT_TRUE(VouchesFor("first"));
}

// The server offers a patch only to players of an older version.
TEST_F(Packer, RefusesAPatchThatIsNotNewerThanThePublishedRelease) {
  test::WriteTempFile("v2/HotFix_Tessary.dll", "second");
  // The second is older despite its 10, because the first part decides.
  for (const char* version : {"1.0.0", "0.9.10"}) {
    const ProcessResult result = RunPacker(PatchCommand(version));
    EXPECT_NE(result.exitCode, 0) << version;
    // One matcher in ElementsAre also demands that there is exactly one line.
    EXPECT_THAT(Split(Trim(result.output), '\n'),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr(version),
                                                    testing::HasSubstr("not newer than 1.0.0"))));
  }
  EXPECT_THAT(ListFolder(patches), testing::ElementsAre("rootConfig.json"));

  EXPECT_TRUE(Patch("1.0.10"));
  EXPECT_FALSE(Patch("1.0.10"));
  // As text "1.0.9" would sort after "1.0.10"; as numbers 9 is below 10.
  EXPECT_FALSE(Patch("1.0.9"));
  EXPECT_TRUE(VouchesFor("second"));
}

TEST_F(Packer, EachCommandSaysInOneLineWhatItWroteAndWhere) {
  test::WriteTempFile("assets/game/hello.txt", "hello");
  test::WriteTempFile("v2/HotFix_Tessary.dll", "second");
  // The first two cases leave the patches folder alone, so the last one still finds release 1.0.0
  // there. Its one changed file is the assembly.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"packages", "--from", TempPath("assets"), "--out", TempPath("v3"), "game"},
       "1 asset package and their manifest ABResources in " + TempPath("v3")},
      {{"application", "--from", TempPath("v1"), "--version", "1.0.0", "--app-version", "1.2.0",
        "--out", TempPath("other.zip")},
       "application package " + TempPath("other.zip") +
           " with the resources 1.0.0 for the "
           "application 1.2.0"},
      {PatchCommand("1.0.1"),
       "patch " + patches + "/1.0.1.zip with 1 changed file, and " + patches + "/rootConfig.json"}};
  for (const auto& [arguments, said] : cases) {
    const ProcessResult result = RunPacker(arguments);
    EXPECT_EQ(result.exitCode, 0) << arguments.front();
    EXPECT_THAT(Split(Trim(result.output), '\n'), testing::ElementsAre(testing::HasSubstr(said)));
  }
}

// The release was made again unchanged: the patch is written, but the player would restart for
// nothing.
TEST_F(Packer, WarnsInOneLineOfAPatchThatChangesNoFile) {
  // The same content as in v1, so no file differs and the count is 0.
  test::WriteTempFile("v2/HotFix_Tessary.dll", "first");
  const ProcessResult result = RunPacker(PatchCommand("1.0.1"));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(
      Split(Trim(result.output), '\n'),
      testing::ElementsAre(
          testing::HasSubstr("with 0 changed files"),
          testing::HasSubstr("Warning: the patch 1.0.1 changes no file of " + TempPath("v1"))));
  EXPECT_TRUE(FileExists(patches + "/1.0.1.zip"));
}

}  // namespace
