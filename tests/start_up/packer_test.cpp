#include <gmock/gmock.h>

#include "platform/assets/built_in_resources.h"
#include "platform/base/digest.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/system/process.h"
#include "tests/support/test_support.h"

using namespace engine;
using test::TempPath;

namespace {

class Packer : public testing::Test {
 protected:
  Packer() {
    test::WriteTempFile("v1/HotFix_Tessary.dll", "first");
    EXPECT_TRUE(Run({"application", "--from", TempPath("v1"), "--version", "1.0.0", "--app-version",
                     "1.0.0", "--out", TempPath("game.zip"), "--patches", patches}));
  }

  static bool Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), InstallFolder() + "/bin/tessary-packer");
    const auto [status, output] = RunProcess(arguments);
    return status == 0;
  }

  bool Patch(const std::string& version) const {
    return Run({"patch", "--from", TempPath("v2"), "--since", TempPath("v1"), "--version", version,
                "--out", patches});
  }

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
  EXPECT_FALSE(Patch("1.0.1"));
  test::WriteTempFile("v2/HotFix_Tessary.dll", "second");
  for (const char* version : {"1.1", "1.0.1b", "1..1"}) EXPECT_FALSE(Patch(version)) << version;

  EXPECT_THAT(ListFolder(patches), testing::ElementsAre("rootConfig.json"));
  EXPECT_TRUE(VouchesFor("first"));
}

}  // namespace
