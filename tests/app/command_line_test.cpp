#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/process.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

using Arguments = std::vector<std::string>;

// Runs the program from a shell line in which "$@" stands for it.
ProcessResult RunTessary(const std::string& line, const Arguments& options) {
  Arguments arguments{
      "bash",       "-c",      line,      "-",      InstallFolder() + "/bin/tessary",
      "--headless", "--scene", "widgets", "--data", test::TempPath("data")};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return RunProcess(arguments);
}

TEST(CommandLine, BadOptionOrSettingsFileExitsWithOneLine) {
  const auto settings = [](const char* name, const char* text) {
    return Arguments{"--settings", test::WriteTempFile(name, text)};
  };
  const std::pair<Arguments, const char*> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--size", "0x10"}, "--size"},
      {{"--frames", "-1"}, "--frames"},
      {{"--platform", "toaster"}, "toaster"},
      {{"--scene", "Nowhere"}, "Nowhere"},
      {{"--settings", "absent.json"}, "absent.json"},
      {settings("cut.json", "{"), "cut.json: line 1"},
      {settings("port.json", R"({"testPort": 70000})"), "port.json: testPort"},
      {settings("key.json", R"({"testport": 1})"), "testport"},
      // Refused before the first frame, not once the frames have run.
      {{"--frames", "1", "--screenshot", "/nowhere/last.png"},
       "--screenshot: /nowhere/last.png: cannot write: No such file or directory"},
      {{"--frames", "1", "--screenshot", "/sys/last.png"},
       "--screenshot: /sys/last.png: cannot write: Permission denied"},
      {{"--frames", "1", "--screenshot", "/tmp"}, "--screenshot: /tmp: cannot replace"},
      {{"--frames", "1", "--package", "absent.zip"},
       "--package: absent.zip: cannot open: No such file or directory"},
      {{"--frames", "1", "--package", test::WriteTempFile("notes.zip", "not an archive")},
       "notes.zip: damaged archive"}};
  for (const auto& [options, complaint] : cases) {
    const ProcessResult result = RunTessary(R"("$@" 2>&1 >/dev/null)", options);
    EXPECT_EQ(result.exitCode, 2) << complaint;
    EXPECT_TRUE(test::Contains(result.output, complaint));
    EXPECT_EQ(Split(Trim(result.output), '\n').size(), 1) << result.output;
  }
}

TEST(CommandLine, TerminationIsACleanQuitThatWritesTheScreenshot) {
  const std::string data = test::TempPath("fresh");
  const std::string picture = test::TempPath("last.png");
  // The data folder appears after the program has set its signal handlers.
  const ProcessResult result = RunTessary(
      R"("$@" & until [[ -d ${@: -1} ]] || ! kill -0 $!; do :; done; kill -TERM $!; wait $!)",
      {"--size", "64x32", "--screenshot", picture, "--data", data});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(ToHex(AsBytes(ReadText(picture).substr(16, 8))), "0000004000000020");
}

// As a new user starts it on a machine without a display: without --headless.
TEST(CommandLine, WithoutADisplayItSaysHowItEndsAndHowToSeeWhatItDraws) {
  const std::string picture = test::TempPath("seen.png");
  const std::string data = test::TempPath("headless");
  // Ctrl-C once the data folder is there, that is, after the program has set its signal handlers.
  const char* interrupted =
      R"(env -u DISPLAY -u WAYLAND_DISPLAY "$@" 2>&1 & until [[ -d ${@: -1} ]] || ! kill -0 $!; )"
      R"(do :; done; kill -INT $!; wait $!)";
  const char* byItself = R"(env -u DISPLAY -u WAYLAND_DISPLAY "$@" 2>&1)";
  const struct {
    const char* line;
    Arguments options;
    std::string said;
  } cases[] = {
      {interrupted,
       {},
       "running headless until Ctrl-C. To see what it draws, run it with --frames N --screenshot "
       "FILE."},
      {byItself,
       {"--frames", "2"},
       "running headless for 2 frames. To see what it draws, run it with --screenshot FILE."},
      {byItself,
       {"--frames", "2", "--screenshot", picture},
       "running headless for 2 frames, then writing the last frame to " + picture + "."}};
  for (const auto& [line, options, said] : cases) {
    Arguments arguments{"bash",    "-c",      line,     "-",    InstallFolder() + "/bin/tessary",
                        "--scene", "widgets", "--size", "64x32"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"--data", data});
    const ProcessResult result = RunProcess(arguments);
    EXPECT_EQ(result.exitCode, 0) << said;
    EXPECT_TRUE(test::Contains(result.output, "There is no display; " + said));
  }
  EXPECT_TRUE(FileExists(picture));
}

}  // namespace
}  // namespace engine
