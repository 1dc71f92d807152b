/*
 * Turns an address into a file path and, for archives, an entry name, then reads from the disk or
 * the zip archive accordingly. Exists and Stream both parse through Locate, and Read collects what
 * Stream delivers. The last archive stays open between calls and is replaced when another is
 * named.
 */
#include "platform/net/file_loader.h"

#include "platform/base/text.h"

namespace engine {
namespace {

struct Location {
  std::string file;
  std::optional<std::string> entry;  // Set when `file` is an archive.
};

Location Locate(std::string_view address) {
  constexpr std::string_view kFilePrefix = "file://";
  constexpr std::string_view kArchivePrefix = "jar:file://";
  constexpr std::string_view kEntryMark = "!/";

  const std::string text = ReplaceAll(address, "\\", "/");
  if (text.starts_with('/')) return {text};
  // Cuts off seven characters, so the third slash stays as the root of the path.
  if (text.starts_with("file:///")) return {text.substr(kFilePrefix.size())};
  if (text.starts_with(kArchivePrefix)) {
    // The mark may also end the name of a folder, on either side of the one that counts.
    const std::string rest = text.substr(kArchivePrefix.size());
    // The first mark whose "!" does not end an existing folder wins. In "/odd!/a.zip!/b", with a
    // folder "/odd!", the first is skipped, which gives archive "/odd!/a.zip" and entry "b".
    for (std::size_t mark = 0; (mark = rest.find(kEntryMark, mark)) != rest.npos; ++mark) {
      const std::string archive = rest.substr(0, mark);
      if (!FolderExists(archive + "!")) return {archive, rest.substr(mark + kEntryMark.size())};
    }
  }
  throw Error("\"{}\" is not the address of a file", address);
}

const ZipReader::Entry* FindFile(const ZipReader& archive, const std::string& name) {
  const ZipReader::Entry* entry = archive.Find(name);
  return entry && !entry->isFolder ? entry : nullptr;
}

}  // namespace

bool FileLoader::Exists(std::string_view address) {
  const auto [file, entry] = Locate(address);
  return entry ? FindFile(Open(file), *entry) != nullptr : FileExists(file);
}

void FileLoader::Stream(std::string_view address, ByteSink sink) {
  const auto [file, entry] = Locate(address);
  if (!entry) return StreamFile(file, sink);
  const ZipReader::Entry* found = FindFile(Open(file), *entry);
  if (!found) throw Error("{}: the archive has no file \"{}\"", file, *entry);
  // This Open names the same archive as the one before, so the reader that `found` came from is
  // still in place.
  Open(file).Stream(*found, sink);
}

Bytes FileLoader::Read(std::string_view address) {
  Bytes content;
  Stream(address,
         [&](ByteView piece) { content.insert(content.end(), piece.begin(), piece.end()); });
  return content;
}

// Opening another archive destroys the previous reader. If that opening throws, `archive_` is left
// empty and the next call tries afresh.
const ZipReader& FileLoader::Open(const std::string& archive) {
  return archive_ && archive_->path() == archive ? *archive_ : archive_.emplace(archive);
}

}  // namespace engine
