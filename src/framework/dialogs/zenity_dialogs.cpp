#include "framework/dialogs/zenity_dialogs.h"

#include <cctype>
#include <filesystem>

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/system/process.h"
#include "platform/system/window.h"

namespace {

// Windows matches file names without regard to case; zenity has to be told: "*.[pP][nN][gG]".
std::string IgnoringCase(const std::string& pattern) {
  std::string glob;
  for (const unsigned char c : pattern) {
    if (std::isalpha(c)) {
      glob += {'[', static_cast<char>(std::tolower(c)), static_cast<char>(std::toupper(c)), ']'};
    } else {
      glob += static_cast<char>(c);
    }
  }
  return glob;
}

std::string FilterOption(const PathDialogs::Question::Filter& filter) {
  std::string option = "--file-filter=" + filter.description + " |";
  for (const std::string& pattern : filter.patterns) option += " " + IgnoringCase(pattern);
  return option;
}

// The opener's exit codes, as its manual gives them.
std::string OpenerFailure(int exitCode) {
  switch (exitCode) {
    case 1:
      return "调用它的参数不正确";
    case 2:
      return "文件夹不存在";
    case 3:
      return "找不到能打开文件夹的程序";
    case 4:
      return "打开的操作失败了";
    default:
      return exitCode > 128 ? fmt::format("它被信号 {} 终止了", exitCode - 128) : "原因不明";
  }
}

}  // namespace

std::optional<std::string> ZenityDialogs::Ask(const Question& question) {
  std::vector<std::string> command{"zenity", "--file-selection", "--title=" + question.title};
  if (question.kind == Question::Kind::SaveFile) command.push_back("--save");
  if (question.kind == Question::Kind::Folder) command.push_back("--directory");
  // Without the closing slash zenity would start in the folder above.
  if (const std::string& folder = question.startFolder; !folder.empty())
    command.push_back("--filename=" + folder + (folder.ends_with('/') ? "" : "/"));
  for (const Question::Filter& filter : question.filters) command.push_back(FilterOption(filter));

  auto [exitCode, path] = engine::RunProcess(command);
  // The dialog is another program's window, so ours could still be clicked meanwhile.
  engine::Window::DropPendingInput();
  if (path.ends_with('\n')) path.pop_back();
  if (exitCode != 0 || path.empty()) return std::nullopt;
  return path;
}

void ZenityDialogs::ShowFolder(const std::string& folder,
                               std::function<void(const std::string&)> onFailure) {
  // An absolute path cannot be mistaken for an option or an address.
  engine::StartProcess({"xdg-open", std::filesystem::absolute(folder).string()},
                       [onFailure = std::move(onFailure)](const engine::EndedProcess& result) {
                         if (result.exitCode == 0) return;
                         std::string said = result.errors;
                         while (said.ends_with('\n')) said.pop_back();
                         engine::LogWarning("xdg-open ended with exit code {}: {}", result.exitCode,
                                            engine::ReplaceAll(said, "\n", " | "));
                         onFailure(fmt::format("xdg-open 没能打开它：{}（退出码 {}）",
                                               OpenerFailure(result.exitCode), result.exitCode));
                       });
}
