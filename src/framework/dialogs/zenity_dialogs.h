// The dialogs of a Linux desktop: zenity asks, and xdg-open shows a folder.
#pragma once

#include "framework/dialogs/path_dialogs.h"

class ZenityDialogs : public PathDialogs {
 public:
  void ShowFolder(const std::string& folder,
                  std::function<void(const std::string& reason)> onFailure) override;

 protected:
  std::optional<std::string> Ask(const Question& question) override;
};
