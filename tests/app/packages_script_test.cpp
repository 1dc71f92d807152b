// scripts/packages in a copy of the project whose package tools are stand-ins: the package database
// says what is installed, and the installer writes down what it was asked to do.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/process.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

class PackagesScript : public testing::Test {
 protected:
  PackagesScript() {
    CreateFolder(root_ + "/scripts");
    CopyFile(SOURCE_FOLDER "/scripts/packages", root_ + "/scripts/packages");
    WriteText(root_ + "/scripts/packages.txt",
              "# Tools\ncmake\nmono-mcs\n# Optional: more\nxvfb\n");
    // One that is listed, and what it needs, some of which no name in the list brings along.
    Tool("apt-cache", R"([ "$1" = depends ] && printf '%s\n' cmake '  Depends: cmake-data' \
      cmake-data '  Depends: libc6' '  Depends: <debconf-2.0>' mono-mcs libc6 '<debconf-2.0>' libc6)");
    Tool("apt-get", R"(echo "$DEBIAN_FRONTEND $*" >>"$0.said")");
    Tool("sudo", R"(exec "$@")");
  }

  // A stand-in for the program `name`, which runs `script`.
  void Tool(const std::string& name, std::string_view script) const {
    const std::string path = root_ + "/bin/" + name;
    CreateFolder(root_ + "/bin");
    WriteText(path, fmt::format("#!/bin/sh\n{}\n", script));
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }

  // Runs it where the packages `installed` are installed, and gives what the installer was told.
  std::vector<std::string> Run(std::vector<std::string> options,
                               const std::string& installed) const {
    Tool("dpkg-query",
         fmt::format(R"(case " {} " in *" $4 "*) echo installed ;; esac)", installed));
    options.insert(options.begin(), {"bash", root_ + "/scripts/packages"});
    const ProcessResult result =
        RunProcess(options, {.environment = {{"PATH", root_ + "/bin:" + std::getenv("PATH")}}});
    EXPECT_EQ(result.exitCode, 0);
    const std::string said = root_ + "/bin/apt-get.said";
    std::vector<std::string> lines;
    if (FileExists(said)) lines = Split(Trim(ReadText(said)), '\n');
    RemovePath(said);
    return lines;
  }

 private:
  std::string root_ = test::TempPath("packages");
};

TEST_F(PackagesScript, InstallsWhatIsMissingAndUpgradesWhatTheListedPackagesNeedToo) {
  using testing::ElementsAre;
  EXPECT_THAT(Run({}, "cmake mono-mcs"), testing::IsEmpty());
  EXPECT_THAT(Run({}, "cmake"), ElementsAre("noninteractive update -q",
                                            "noninteractive install -qy --no-install-recommends "
                                            "mono-mcs"));
  EXPECT_THAT(Run({"--optional"}, "cmake mono-mcs"),
              ElementsAre("noninteractive update -q",
                          "noninteractive install -qy --no-install-recommends xvfb"));
  // As on a new machine, the newest of each, the headers and libraries under them included.
  EXPECT_THAT(Run({"--upgrade"}, "cmake xvfb"),
              ElementsAre("noninteractive update -q",
                          "noninteractive install -qy --no-install-recommends mono-mcs cmake xvfb",
                          "noninteractive install -qy --only-upgrade cmake cmake-data libc6 "
                          "mono-mcs"));
}

}  // namespace
}  // namespace engine
