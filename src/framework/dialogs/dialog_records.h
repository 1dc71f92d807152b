// What the file and folder dialogs are asked and what they answer. The records follow Windows'
// OPENFILENAMEW and BROWSEINFOW: text is UTF-16, and a buffer is a string of NULs that the dialog
// writes into.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct OpenFileName {
  // sizeof(OPENFILENAMEW): the value for `structSize`.
  static constexpr int32_t kNativeSize = sizeof(void*) == 8 ? 152 : 88;

  int32_t structSize = 0;
  void* dlgOwner = nullptr;
  void* instance = nullptr;
  std::u16string filter;  // pairs of a description and ";"-separated patterns, each ended by NUL
  std::u16string customFilter;
  int32_t maxCustFilter = 0;
  int32_t filterIndex = 0;
  std::u16string file;  // buffer; out: the chosen path
  int32_t maxFile = 0;
  std::u16string fileTitle;  // buffer; out: the chosen file's name
  int32_t maxFileTitle = 0;
  std::u16string initialDir;
  std::u16string title;
  int32_t flags = 0;
  int16_t fileOffset = 0;     // out: where the name begins in `file`
  int16_t fileExtension = 0;  // out: where the extension begins in `file`
  std::u16string defExt;
  void* custData = nullptr;
  void* hook = nullptr;
  std::u16string templateName;
  void* reservedPtr = nullptr;
  int32_t reservedInt = 0;
  int32_t flagsEx = 0;
};

namespace QuillFramework {
using OpenFileDlg = ::OpenFileName;
}

struct OpenDialogDir {
  void* hwndOwner = nullptr;
  void* pidlRoot = nullptr;
  std::u16string pszDisplayName;  // buffer; out: the chosen folder's name
  std::u16string lpszTitle;
  uint32_t ulFlags = 0;
  void* lpfn = nullptr;
  void* lParam = nullptr;
  int32_t iImage = 0;
};

// Stands for a chosen folder; only the dialogs that made it can read it. Null when cancelled.
using ItemIdList = std::shared_ptr<void>;

// A buffer's text up to its first NUL, as UTF-8.
std::string BufferText(const std::u16string& buffer);
