/*
 * Answers dialogs from a queue, oldest first, and records each question, even one that ends as
 * cancelled.
 */
#include "tests/dialogs/support/scripted_dialogs.h"

ScriptedDialogs& ScriptedDialogs::Install() {
  auto dialogs = std::make_unique<ScriptedDialogs>();
  // Taken before the move, which changes the owner but not the object's address.
  ScriptedDialogs& result = *dialogs;
  DesktopDialogs::Install(std::move(dialogs));
  return result;
}

std::optional<std::string> ScriptedDialogs::Ask(const Question& question) {
  questions.push_back(question);
  if (answers_.empty()) return std::nullopt;
  std::string answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}
