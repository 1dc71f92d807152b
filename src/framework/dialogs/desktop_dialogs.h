// The desktop's modal dialogs and its file manager, behind one interface. Tools call them through
// LocalDialog and OpenFileDialog.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/dialogs/dialog_records.h"

class DesktopDialogs {
 public:
  // The Windows dialogs, until others are installed.
  static DesktopDialogs& current();
  static void Install(std::unique_ptr<DesktopDialogs> dialogs);
  // Off Windows, installs the dialogs of this desktop, unless some were installed before.
  static void InstallForTools();

  virtual ~DesktopDialogs() = default;

  // These return false, or null, when the user cancels or the answer does not fit its buffer.
  virtual bool AskFileToOpen(OpenFileName& request) = 0;
  virtual bool AskFileToSave(OpenFileName& request) = 0;
  virtual ItemIdList AskFolder(OpenDialogDir& request) = 0;
  virtual bool WriteFolderPath(const ItemIdList& folder, std::u16string& buffer) = 0;

  // Opens the folder in the file manager and returns at once. When that fails after the return,
  // `onFailure` runs on the main thread with the reason.
  virtual void ShowFolder(const std::string& folder,
                          std::function<void(const std::string& reason)> onFailure) = 0;
  // The path with the separators that these dialogs expect.
  virtual std::string NativePath(std::string path) const = 0;
};
