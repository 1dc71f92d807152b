#include <gmock/gmock.h>

#include <set>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/process.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

// The commands of the README's section `title`: its indented lines, without the texts that they
// feed in, and its inline code.
std::vector<std::string> CommandsOfSection(const std::string& title) {
  const std::string readme = ReadText(SOURCE_FOLDER "/README.md");
  const std::size_t start = readme.find("\n## " + title + "\n");
  if (start == readme.npos) throw Error("README.md has no section \"{}\"", title);
  const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);

  std::vector<std::string> commands;
  std::string fedUntil;
  for (const std::string& line : Split(section, '\n')) {
    if (!fedUntil.empty()) {
      if (Trim(line) == fedUntil) fedUntil.clear();
    } else if (line.starts_with("    ")) {
      commands.emplace_back(Trim(line));
      if (const std::size_t feed = line.find("<<'"); feed != line.npos)
        fedUntil = line.substr(feed + 3, line.find('\'', feed + 3) - feed - 3);
    } else {
      const std::vector<std::string> pieces = Split(line, '`');
      for (std::size_t i = 1; i < pieces.size(); i += 2) commands.push_back(pieces[i]);
    }
  }
  return commands;
}

// The paths that a command writes: what it makes, redirects into, copies or edits to, and the
// values of the options that name an output.
std::vector<std::string> WrittenBy(const std::string& command) {
  std::vector<std::string> words;
  for (const std::string& word : Split(command, ' '))
    if (!word.empty()) words.push_back(word);
  if (words.empty()) return {};
  std::vector<std::string> written;
  if (words.front() == "mkdir") written.assign(words.begin() + 1, words.end());
  if (words.front() == "cp" || (words.front() == "sed" && words.size() > 1 && words[1] == "-i"))
    written.push_back(words.back());
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.starts_with(">") && word.size() > 1) written.push_back(word.substr(1));
    if (word.starts_with("-out:")) written.push_back(word.substr(5));
    const bool namesOutput = word == "--out" || word == "--patches" || word == "--data" ||
                             word == "--screenshot" || word == ">";
    if (namesOutput && i + 1 < words.size()) written.push_back(words[i + 1]);
  }
  return written;
}

// After the road, `git status` in the clone shows nothing new.
TEST(Readme, TheReleaseRoadWritesOnlyWhereGitIgnores) {
  std::set<std::string> written;
  for (const std::string& command : CommandsOfSection("Write and ship a game"))
    for (const std::string& path : WrittenBy(command)) written.insert(path);
  // The compiled game goes into the build folder: the road has been found.
  ASSERT_THAT(written, testing::Contains(testing::StartsWith("build/")));

  // A scratch repository with the project's ignore rules. Each path becomes a folder with a file
  // in it: a rule without a closing slash matches a file and a folder alike.
  const std::string clone = test::TempPath("clone");
  CreateFolder(clone);
  ASSERT_EQ(RunProcess({"git", "init", "-q", clone}).exitCode, 0);
  CopyFile(SOURCE_FOLDER "/.gitignore", clone + "/.gitignore");
  for (const std::string& path : written) test::WriteTempFile("clone/" + path + "/written", "");
  // A path that no rule covers, which must show.
  test::WriteTempFile("clone/new/written", "");

  // Only the project's rules count, not those of whoever runs the test.
  const ProcessResult untracked =
      RunProcess({"git", "-C", clone, "-c", "core.excludesFile=/dev/null", "ls-files", "--others",
                  "--exclude-standard"});
  ASSERT_EQ(untracked.exitCode, 0);
  EXPECT_THAT(Split(Trim(untracked.output), '\n'),
              testing::UnorderedElementsAre(".gitignore", "new/written"))
      << "written by the road: " << Join({written.begin(), written.end()}, " ");
}

}  // namespace
}  // namespace engine
