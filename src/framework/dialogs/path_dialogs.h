// The base of dialogs that answer with a plain path: it fills the records as Windows would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/dialogs/desktop_dialogs.h"

class PathDialogs : public DesktopDialogs {
 public:
  struct Question {
    enum class Kind { OpenFile, SaveFile, Folder };
    struct Filter {
      std::string description;
      std::vector<std::string> patterns;
    };

    Kind kind = Kind::OpenFile;
    std::string title;
    std::string startFolder;
    std::vector<Filter> filters;
  };

  bool AskFileToOpen(OpenFileName& request) override;
  bool AskFileToSave(OpenFileName& request) override;
  ItemIdList AskFolder(OpenDialogDir& request) override;
  bool WriteFolderPath(const ItemIdList& folder, std::u16string& buffer) override;
  std::string NativePath(std::string path) const override { return path; }

 protected:
  // The chosen path; empty when the user cancelled.
  virtual std::optional<std::string> Ask(const Question& question) = 0;

 private:
  bool AskFile(Question::Kind kind, OpenFileName& request);
};
