// scripts/run as a user starts it without a display, in a copy of the project whose programs are
// the built ones and whose set-up finds nothing left to install or build.
#include <algorithm>
#include <filesystem>

#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/system/process.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

class RunScript : public testing::Test {
 protected:
  RunScript() {
    namespace fs = std::filesystem;
    CreateFolder(root_ + "/scripts");
    CreateFolder(root_ + "/build/bin");
    CopyFile(SOURCE_FOLDER "/scripts/run", root_ + "/scripts/run");
    fs::create_symlink("/bin/true", root_ + "/scripts/setup");
    fs::create_symlink(SOURCE_FOLDER "/sample", root_ + "/sample");
    fs::create_symlink(InstallFolder() + "/sample", root_ + "/build/sample");
    for (const char* program : {"tessary", "tessary_server"})
      fs::create_symlink(InstallFolder() + "/bin/" + program, root_ + "/build/bin/" + program);
  }

  // What it says, errors included, and how it ends.
  ProcessResult Run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(),
                     {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "bash", "-c",
                      R"(exec bash "$0" "$@" 2>&1)", root_ + "/scripts/run"});
    return RunProcess(arguments);
  }

 private:
  std::string root_ = test::TempPath(testing::UnitTest::GetInstance()->current_test_info()->name());
};

constexpr std::string_view kServerStarted = "The local server listens";

TEST_F(RunScript, GivesHelpAndMistakesFirstAndStartsNothingForThem) {
  const ProcessResult help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.output.starts_with("Usage: scripts/run [map-editor | table-editor]"))
      << help.output;
  EXPECT_TRUE(test::Contains(help.output, "--screenshot FILE"));
  EXPECT_FALSE(test::Contains(help.output, kServerStarted));

  // The help offers --check, which starts nothing here either, and makes no data folder.
  const std::string data = test::TempPath("unmade/data");
  const ProcessResult check = Run({"--check", "--data", data});
  EXPECT_EQ(check.exitCode, 0);
  EXPECT_EQ(check.output, "") << check.output;
  EXPECT_FALSE(FolderExists(test::TempPath("unmade")));

  const std::pair<std::vector<std::string>, const char*> mistakes[] = {
      {{"--colour"}, "--colour"},
      {{"--scene", "Nowhere"}, "there is no scene \"Nowhere\""},
      {{"map-editr"}, "map-editr"},
      {{"table-editor", "--frames", "0"}, "--frames"},
      {{"--data", "/proc/data"}, "/proc/data: cannot create the folder"},
  };
  for (const auto& [arguments, complaint] : mistakes) {
    const ProcessResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2) << complaint;
    EXPECT_TRUE(result.output.starts_with("tessary: ")) << result.output;
    EXPECT_TRUE(test::Contains(result.output, complaint));
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }
}

TEST_F(RunScript, AnnouncesOnlyWhatWillRun) {
  // Local-resource mode and a scene of its own: no patch, so no restart.
  const std::vector<std::string> runs[] = {{"--platform", "linux", "--frames", "2"},
                                           {"--scene", "widgets", "--frames", "2"}};
  for (const std::vector<std::string>& arguments : runs) {
    const ProcessResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(test::Contains(result.output, kServerStarted));
    EXPECT_TRUE(
        test::Contains(result.output, "There is no display; running headless for 2 frames"));
    EXPECT_FALSE(test::Contains(result.output, "patch")) << arguments[1];
  }
}

}  // namespace
}  // namespace engine
