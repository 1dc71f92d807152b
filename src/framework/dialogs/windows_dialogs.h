// The Windows common dialogs and shell. Entry points are looked up on first use, so this compiles
// everywhere, and elsewhere each dialog throws because its library is missing.
#pragma once

#include <functional>
#include <map>

#include "framework/dialogs/desktop_dialogs.h"

class WindowsDialogs : public DesktopDialogs {
 public:
  using Resolver = std::function<void*(const char* library, const char* name)>;

  explicit WindowsDialogs(Resolver resolve) : resolve_(std::move(resolve)) {}

  bool AskFileToOpen(OpenFileName& request) override;
  bool AskFileToSave(OpenFileName& request) override;
  ItemIdList AskFolder(OpenDialogDir& request) override;
  bool WriteFolderPath(const ItemIdList& folder, std::u16string& buffer) override;
  void ShowFolder(const std::string& folder,
                  std::function<void(const std::string& reason)> onFailure) override;
  std::string NativePath(std::string path) const override;

 private:
  template <class Signature>
  Signature* EntryPoint(const char* library, const char* name);
  bool AskFile(const char* entryPoint, OpenFileName& request);

  Resolver resolve_;
  std::map<std::string, void*> entryPoints_;
};
