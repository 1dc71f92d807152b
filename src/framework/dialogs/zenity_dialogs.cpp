#include "framework/dialogs/zenity_dialogs.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <filesystem>

#include <fmt/core.h>

#include "platform/base/error.h"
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

// Zenity's exit code for Cancel, and for a window that was closed; and the words of GTK when it
// cannot start, after which zenity ends with that code as well.
constexpr int kCancelled = 1;
constexpr std::string_view kNoDisplay = "cannot open display";

// GLib reads a program's arguments in the encoding of its locale, so zenity refuses the Chinese
// title in any locale that is not UTF-8. The names that it answers with are UTF-8 either way.
std::vector<std::pair<std::string, std::string>> Utf8Locale() {
  const locale_t inherited = newlocale(LC_CTYPE_MASK, "", nullptr);
  const bool utf8 = inherited && std::string_view(nl_langinfo_l(CODESET, inherited)) == "UTF-8";
  if (inherited) freelocale(inherited);
  if (utf8) return {};
  return {{"LC_ALL", "C.UTF-8"}};
}

bool Failed(const engine::ProcessResult& result) {
  if (result.exitCode == kCancelled) return result.errors.find(kNoDisplay) != std::string::npos;
  return result.exitCode != 0;
}

// What zenity said, without the warnings that GLib's libraries add to every run.
std::string DialogFailure(const engine::ProcessResult& result) {
  std::vector<std::string> said;
  for (const std::string_view line : engine::Split(result.errors, '\n')) {
    const std::string_view text = engine::Trim(line);
    if (const size_t gtk = text.find(kNoDisplay); gtk != text.npos) {
      said.emplace_back(text.substr(gtk));
    } else if (!text.empty() && !text.starts_with("(zenity:")) {
      said.emplace_back(text);
    }
  }
  if (said.empty()) return fmt::format("zenity 出错了（退出码 {}）", result.exitCode);
  return fmt::format("zenity 说“{}”（退出码 {}）", engine::Join(said, " "), result.exitCode);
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

  engine::ProcessResult result =
      engine::RunProcess(command, {.environment = Utf8Locale(), .keepErrors = true});
  // The dialog is another program's window, so ours could still be clicked meanwhile.
  engine::Window::DropPendingInput();
  std::string& path = result.output;
  if (path.ends_with('\n')) path.pop_back();
  if (Failed(result)) {
    engine::LogWarning("zenity ended with exit code {}: {}", result.exitCode,
                       engine::ReplaceAll(engine::Trim(result.errors), "\n", " | "));
    throw engine::Error("文件对话框没有打开：{}", DialogFailure(result));
  }
  if (result.exitCode != 0 || path.empty()) return std::nullopt;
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
