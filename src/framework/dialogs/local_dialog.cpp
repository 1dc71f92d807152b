/*
 * Forwards the Windows-named calls to the current dialogs and builds a ready-made file question on
 * top of them. OpenFile turns the type list into a filter, offers empty buffers for the answer,
 * shows the dialog and checks the path before returning it.
 */
#include "framework/dialogs/local_dialog.h"

#include <algorithm>

#include "framework/dialogs/desktop_dialogs.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/utf16.h"

bool LocalDialog::GetOpenFileName(OpenFileName& ofn) {
  return DesktopDialogs::current().AskFileToOpen(ofn);
}

bool LocalDialog::GetSaveFileName(OpenFileName& ofn) {
  return DesktopDialogs::current().AskFileToSave(ofn);
}

ItemIdList LocalDialog::SHBrowseForFolder(OpenDialogDir& ofn) {
  return DesktopDialogs::current().AskFolder(ofn);
}

// The folder must come from the dialogs that are current now, so none may be installed between the
// two calls.
bool LocalDialog::SHGetPathFromIDList(const ItemIdList& pidl, std::u16string& fileName) {
  return DesktopDialogs::current().WriteFolderPath(pidl, fileName);
}

namespace QuillFramework {
namespace {

// Without kKeepWorkingFolder the Windows dialog may change the process's working directory while
// the user browses, and relative paths would then resolve elsewhere.
constexpr int32_t kExplorerStyle = 0x80000, kFileMustExist = 0x1000, kPathMustExist = 0x800,
                  kKeepWorkingFolder = 0x8;
constexpr int32_t kMaxPath = 256, kMaxName = 64;

// One pair: the type as its description, and "*." (no extension) with a pattern per extension.
std::string FilterFor(const std::string& type) {
  // For "png_jpg" this gives "png_jpg", NUL, "*.;*.png;*.jpg" and two NULs: the first ends the
  // patterns, the second the whole list.
  std::string filter = type + '\0' + "*.";
  for (const auto& extension : engine::Split(type, '_')) filter.append(";*.").append(extension);
  return filter.append(2, '\0');
}

std::string WithoutNuls(std::string text) {
  std::replace(text.begin(), text.end(), '\0', ' ');
  return std::string(engine::Trim(text));
}

void RequireWellFormed(const std::string& path) {
  // The bytes are taken as unsigned so that UTF-8 text above 127 passes; as negative values it
  // would count as control characters.
  if (path.empty() || std::any_of(path.begin(), path.end(), [](unsigned char c) { return c < 32; }))
    throw engine::Error("\"{}\" is not a well-formed path", path);
}

}  // namespace

bool OpenFileDialog::GetOpenFileName(OpenFileDlg& ofd) { return LocalDialog::GetOpenFileName(ofd); }

std::string OpenFileDialog::OpenFile(const std::string& path, const std::string& type) {
  const std::string filter = FilterFor(type);
  engine::Log("{}", WithoutNuls(filter));
  OpenFileDlg request{
      .structSize = OpenFileDlg::kNativeSize,
      .filter = engine::ToUtf16(filter),
      .file = std::u16string(kMaxPath, u'\0'),
      .maxFile = kMaxPath,
      .fileTitle = std::u16string(kMaxName, u'\0'),
      .maxFileTitle = kMaxName,
      .initialDir = engine::ToUtf16(DesktopDialogs::current().NativePath(path)),
      .title = u"选择地图",
      .flags = kExplorerStyle | kFileMustExist | kPathMustExist | kKeepWorkingFolder,
      .defExt = u"*"};
  // A path over 255 UTF-16 units does not fit the buffer and looks like a cancel to the caller.
  if (!GetOpenFileName(request)) return "";

  std::string chosen = BufferText(request.file);
  RequireWellFormed(chosen);
  engine::Log("{}", chosen);
  return chosen;
}

}  // namespace QuillFramework
