/*
 * Keeps the one set of dialogs that the process uses: those installed last, or the Windows ones
 * while `installed` is null.
 */
#include "framework/dialogs/desktop_dialogs.h"

#include "framework/dialogs/windows_dialogs.h"
#include "framework/dialogs/zenity_dialogs.h"
#include "platform/base/application.h"
#include "platform/base/utf16.h"
#include "platform/system/native_library.h"

namespace {

std::unique_ptr<DesktopDialogs> installed;

}  // namespace

std::string BufferText(const std::u16string& buffer) { return engine::ToUtf8(buffer.c_str()); }

DesktopDialogs& DesktopDialogs::current() {
  static WindowsDialogs windows(engine::FindNativeFunction);
  return installed ? *installed : windows;
}

// Destroys the dialogs installed before, so a reference from current() must not be kept across
// this call. Installing null leads back to the Windows dialogs.
void DesktopDialogs::Install(std::unique_ptr<DesktopDialogs> dialogs) {
  installed = std::move(dialogs);
}

void DesktopDialogs::InstallForTools() {
  using engine::PlatformKind;
  const PlatformKind platform = engine::Application::platform;
  const bool windows = platform == PlatformKind::Windows || platform == PlatformKind::WindowsEditor;
  if (!installed && !windows) Install(std::make_unique<ZenityDialogs>());
}
