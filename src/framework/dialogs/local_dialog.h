// The file and folder dialogs under their Windows names. Each call shows the dialog of
// DesktopDialogs::current() and waits for the user.
#pragma once

#include <string>

#include "framework/dialogs/dialog_records.h"

class LocalDialog {
 public:
  // True when the user chose a file.
  static bool GetOpenFileName(OpenFileName& ofn);
  static bool GetSaveFileName(OpenFileName& ofn);
  // Null when the user cancelled.
  static ItemIdList SHBrowseForFolder(OpenDialogDir& ofn);
  // Writes the folder's path into the caller's buffer (read it with BufferText). False when there
  // is none, as for a null `pidl`.
  static bool SHGetPathFromIDList(const ItemIdList& pidl, std::u16string& fileName);
};

namespace QuillFramework {

class OpenFileDialog {
 public:
  static bool GetOpenFileName(OpenFileDlg& ofd);
  // Asks for an existing file, starting in the folder `path`. `type` lists extensions, joined by
  // "_" ("png_jpg"). Returns the empty text when cancelled.
  static std::string OpenFile(const std::string& path, const std::string& type);
};

}  // namespace QuillFramework
