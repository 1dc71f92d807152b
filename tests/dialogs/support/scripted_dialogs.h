// Dialogs that a test answers in advance, in place of a user.
#pragma once

#include <cerrno>
#include <deque>

#include "framework/dialogs/path_dialogs.h"
#include "platform/base/error.h"

class ScriptedDialogs : public PathDialogs {
 public:
  static ScriptedDialogs& Install();

  // Queues the answer of a coming dialog. A dialog without an answer is cancelled.
  void Answer(std::string path) { answers_.push_back(std::move(path)); }
  void ShowFolder(const std::string& folder,
                  std::function<void(const std::string&)> onFailure) override {
    if (folderProgramMissing)
      throw engine::SystemError("cannot start xdg-open: No such file or directory", "xdg-open",
                                "start", ENOENT);
    shownFolders.push_back(folder);
    if (!folderFailure.empty()) onFailure(folderFailure);
  }
  // Why showing a folder fails, when it does: at once, or after the folder program has ended.
  bool folderProgramMissing = false;
  std::string folderFailure;

  std::vector<Question> questions;
  std::vector<std::string> shownFolders;

 protected:
  std::optional<std::string> Ask(const Question& question) override;

 private:
  std::deque<std::string> answers_;
};
