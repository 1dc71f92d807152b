/*
 * Turns a Windows-style record into a plain question, lets the derived class ask it, and writes
 * the answer back in the form Windows uses. A chosen folder travels as a shared string that
 * WriteFolderPath later copies out.
 */
#include "framework/dialogs/path_dialogs.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/base/utf16.h"

using engine::ToUtf16;
using engine::ToUtf8;

namespace {

// Reads descriptions and patterns in pairs up to the first empty description; a last description
// with no patterns after it is dropped.
std::vector<PathDialogs::Question::Filter> ReadFilters(const std::u16string& list) {
  const std::vector<std::string> parts = engine::Split(ToUtf8(list), '\0');
  std::vector<PathDialogs::Question::Filter> filters;
  for (size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2)
    filters.push_back({parts[i], engine::Split(parts[i + 1], ';')});
  return filters;
}

// Leaves the buffer alone when the text and its NUL do not fit.
bool WriteInto(std::u16string& buffer, size_t capacity, std::u16string_view text) {
  // Equal sizes fail too, because the NUL needs a place: a buffer of 256 takes at most 255 units.
  if (text.size() >= std::min(capacity, buffer.size())) return false;
  *std::copy(text.begin(), text.end(), buffer.begin()) = u'\0';
  return true;
}

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
size_t NameOffset(const std::u16string& path) { return path.rfind(u'/') + 1; }

}  // namespace

bool PathDialogs::AskFileToOpen(OpenFileName& request) {
  return AskFile(Question::Kind::OpenFile, request);
}

bool PathDialogs::AskFileToSave(OpenFileName& request) {
  return AskFile(Question::Kind::SaveFile, request);
}

bool PathDialogs::AskFile(Question::Kind kind, OpenFileName& request) {
  const auto answer = Ask({.kind = kind,
                           .title = BufferText(request.title),
                           .startFolder = BufferText(request.initialDir),
                           .filters = ReadFilters(request.filter)});
  if (!answer) return false;
  const std::u16string path = ToUtf16(*answer);
  if (!WriteInto(request.file, std::max(request.maxFile, 0), path)) return false;

  const size_t name = NameOffset(path);
  const size_t dot = path.rfind(u'.');
  // A name too long for its buffer is left out, and the choice still counts.
  WriteInto(request.fileTitle, std::max(request.maxFileTitle, 0), path.substr(name));
  request.fileOffset = static_cast<int16_t>(name);
  // In "/maps/a.png" the name begins at 6 and the extension at 8. In "/v1.2/map" the dot at 3 lies
  // before the name at 6, so the extension is 0.
  request.fileExtension = static_cast<int16_t>(dot != path.npos && dot >= name ? dot + 1 : 0);
  return true;
}

ItemIdList PathDialogs::AskFolder(OpenDialogDir& request) {
  const auto answer = Ask({.kind = Question::Kind::Folder, .title = BufferText(request.lpszTitle)});
  if (!answer) return nullptr;
  auto path = std::make_shared<std::u16string>(ToUtf16(*answer));
  WriteInto(request.pszDisplayName, request.pszDisplayName.size(), path->substr(NameOffset(*path)));
  return path;
}

bool PathDialogs::WriteFolderPath(const ItemIdList& folder, std::u16string& buffer) {
  // The cast holds only for a folder made by AskFolder above, which keeps a std::u16string behind
  // the void pointer.
  return folder && WriteInto(buffer, buffer.size(), *static_cast<std::u16string*>(folder.get()));
}
