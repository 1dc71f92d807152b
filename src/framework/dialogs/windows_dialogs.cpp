/*
 * Shows the Windows dialogs by putting each request into the native layout, calling the entry
 * point found by name, and copying back the numbers it may have changed. Text is not copied: the
 * native records point into the request's own strings, so the dialog writes its answer straight
 * there, and those strings must not be resized until the call returns.
 */
#include "framework/dialogs/windows_dialogs.h"

#include <algorithm>

#include "platform/system/process.h"

namespace {

// The shell assumes this many characters in the buffers whose size it is not told.
constexpr size_t kMaxPath = 260;

// Has the member order and widths of OPENFILENAMEW, which the dialog reads as raw memory. The
// assertion below catches a change of size, but not two swapped members of one type.
struct NativeFileRequest {
  int32_t structSize;
  void *owner, *instance;
  char16_t *filter, *customFilter;
  int32_t maxCustomFilter, filterIndex;
  char16_t* file;
  int32_t maxFile;
  char16_t* fileTitle;
  int32_t maxFileTitle;
  char16_t *initialDir, *title;
  int32_t flags;
  int16_t fileOffset, fileExtension;
  char16_t* defaultExtension;
  void *customData, *hook;
  char16_t* templateName;
  void* reservedPointer;
  int32_t reservedInt, flagsEx;
};
static_assert(sizeof(NativeFileRequest) == OpenFileName::kNativeSize);

// Follows BROWSEINFOW in the same way, so its members must keep their order and widths.
struct NativeFolderRequest {
  void *owner, *root;
  char16_t *displayName, *title;
  uint32_t flags;
  void *callback, *callbackData;
  int32_t image;
};

// Null tells Windows that an optional text was not supplied.
char16_t* OrNull(std::u16string& text) { return text.empty() ? nullptr : text.data(); }

// Windows trusts the stated capacity, so it must never exceed the buffer.
int32_t Capacity(int32_t stated, const std::u16string& buffer) {
  // A stated 300 for a buffer of 256 becomes 256, and a negative number becomes 0.
  return static_cast<int32_t>(std::min<size_t>(std::max(stated, 0), buffer.size()));
}

NativeFileRequest ToNative(OpenFileName& r) {
  return {.structSize = r.structSize,
          .owner = r.dlgOwner,
          .instance = r.instance,
          .filter = OrNull(r.filter),
          .customFilter = OrNull(r.customFilter),
          .maxCustomFilter = Capacity(r.maxCustFilter, r.customFilter),
          .filterIndex = r.filterIndex,
          .file = OrNull(r.file),
          .maxFile = Capacity(r.maxFile, r.file),
          .fileTitle = OrNull(r.fileTitle),
          .maxFileTitle = Capacity(r.maxFileTitle, r.fileTitle),
          .initialDir = OrNull(r.initialDir),
          .title = OrNull(r.title),
          .flags = r.flags,
          .fileOffset = r.fileOffset,
          .fileExtension = r.fileExtension,
          .defaultExtension = OrNull(r.defExt),
          .customData = r.custData,
          .hook = r.hook,
          .templateName = OrNull(r.templateName),
          .reservedPointer = r.reservedPtr,
          .reservedInt = r.reservedInt,
          .flagsEx = r.flagsEx};
}

}  // namespace

template <class Signature>
Signature* WindowsDialogs::EntryPoint(const char* library, const char* name) {
  // The key is the name alone, so two libraries must not share one. When the resolver throws, the
  // entry stays null and the next call looks it up again.
  void*& address = entryPoints_[name];
  if (!address) address = resolve_(library, name);
  return reinterpret_cast<Signature*>(address);
}

bool WindowsDialogs::AskFileToOpen(OpenFileName& request) {
  return AskFile("GetOpenFileNameW", request);
}

bool WindowsDialogs::AskFileToSave(OpenFileName& request) {
  return AskFile("GetSaveFileNameW", request);
}

bool WindowsDialogs::AskFile(const char* entryPoint, OpenFileName& request) {
  NativeFileRequest native = ToNative(request);
  const bool chosen = EntryPoint<int32_t(NativeFileRequest*)>("comdlg32", entryPoint)(&native);
  // The native record is a copy, so its numbers are brought back by hand, after a cancel as well.
  request.filterIndex = native.filterIndex;
  request.flags = native.flags;
  request.fileOffset = native.fileOffset;
  request.fileExtension = native.fileExtension;
  return chosen;
}

ItemIdList WindowsDialogs::AskFolder(OpenDialogDir& request) {
  const auto browse = EntryPoint<void*(NativeFolderRequest*)>("shell32", "SHBrowseForFolderW");
  // Looked up before the dialog opens, so a lookup that throws does so while there is no folder to
  // leak. It becomes the handle's deleter and runs when the last copy goes.
  const auto release = EntryPoint<void(void*)>("shell32", "ILFree");
  // Has to come before data() is taken below, since growing may move the text.
  if (request.pszDisplayName.size() < kMaxPath) request.pszDisplayName.resize(kMaxPath);
  NativeFolderRequest native{.owner = request.hwndOwner,
                             .root = request.pidlRoot,
                             .displayName = request.pszDisplayName.data(),
                             .title = OrNull(request.lpszTitle),
                             .flags = request.ulFlags,
                             .callback = request.lpfn,
                             .callbackData = request.lParam,
                             .image = request.iImage};
  void* folder = browse(&native);
  request.iImage = native.image;
  return folder ? ItemIdList(folder, release) : nullptr;
}

bool WindowsDialogs::WriteFolderPath(const ItemIdList& folder, std::u16string& buffer) {
  const auto getPath = EntryPoint<int32_t(void*, char16_t*)>("shell32", "SHGetPathFromIDListW");
  // The caller's buffer may come back longer than it was, even when the folder is null.
  if (buffer.size() < kMaxPath) buffer.resize(kMaxPath);
  return folder && getPath(folder.get(), buffer.data());
}

// The explorer tells nothing by its exit code, so only a failure to start it is known.
void WindowsDialogs::ShowFolder(const std::string& folder,
                                std::function<void(const std::string&)>) {
  engine::StartProcess({"explorer.exe", NativePath(folder)});
}

std::string WindowsDialogs::NativePath(std::string path) const {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}
