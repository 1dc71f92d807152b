#include "host/update/patch_archive.h"

#include <map>

#include "host/update/contained_path.h"
#include "host/update/hot_load_manager.h"
#include "platform/base/codec.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/zip_archive.h"

using namespace engine;

namespace {

constexpr const char* kVersionFile = QuillFramework::HotLoadManager::versionName;

// What an archive holds, by checked path.
struct Contents {
  std::map<std::string, const ZipReader::Entry*> files;  // Of two with one path, the later.
  std::vector<std::string> folders;
};

[[noreturn]] void Refuse(const ZipReader& archive, std::string_view name, std::string_view why) {
  throw ArchiveError("{}: entry \"{}\" is refused: {}", archive.path(), name, why);
}

Contents CheckEntries(const ZipReader& archive) {
  Contents contents;
  for (const ZipReader::Entry& entry : archive.entries()) {
    const std::optional<std::string> path = ContainedPath(entry.name);
    if (!path) Refuse(archive, entry.name, "it does not lead into the folder");
    if (entry.isLink) Refuse(archive, entry.name, "it is a link");
    if (entry.isFolder || entry.name.ends_with('\\')) {
      contents.folders.push_back(*path);
    } else if (path->empty()) {
      Refuse(archive, entry.name, "it has no name");
    } else {
      contents.files[*path] = &entry;
    }
  }
  // No path may be both a file and a folder: neither a folder entry nor a folder that leads to
  // any entry.
  const auto refuseIfFile = [&](const std::string& folder) {
    if (const auto file = contents.files.find(folder); file != contents.files.end()) {
      Refuse(archive, file->second->name, "it is both a file and a folder");
    }
  };
  const auto refuseFilesAbove = [&](const std::string& path) {
    for (std::size_t end = path.find('/'); end != std::string::npos;
         end = path.find('/', end + 1)) {
      refuseIfFile(path.substr(0, end));
    }
  };
  for (const auto& [path, entry] : contents.files) refuseFilesAbove(path);
  for (const std::string& folder : contents.folders) {
    refuseFilesAbove(folder);
    refuseIfFile(folder);
  }
  return contents;
}

void CheckVersionFile(const ZipReader& archive, const Contents& contents) {
  constexpr std::uint64_t kLargestVersionFile = 1 << 20;
  const auto found = contents.files.find(kVersionFile);
  if (found == contents.files.end()) return;
  if (found->second->size > kLargestVersionFile) Refuse(archive, kVersionFile, "it is too large");
  const Bytes text = archive.Read(*found->second);
  try {
    FromJson<QuillFramework::VersionConfig>(Json::Parse(DecodeText(text)));
  } catch (const Error& error) {
    Refuse(archive, kVersionFile, error.what());
  }
}

// Holds unpacked entries until they are put in place, and removes those that never were.
class StagingFolder {
 public:
  explicit StagingFolder(std::string path) : path_(std::move(path)) {
    RemovePath(path_);
    CreateFolder(path_);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;
  ~StagingFolder() {
    Guarded([this] { RemovePath(path_); });
  }

  void Unpack(const ZipReader& archive, const ZipReader::Entry& entry) const {
    FileReplacement file(PathOf(entry));
    archive.Stream(entry, [&](ByteView piece) { file.Write(piece); });
    file.Commit(FileReplacement::Flush::Later);
  }

  void PutInPlace(const ZipReader::Entry& entry, const std::string& target) const {
    CreateFolder(FolderOf(target));
    RenameFile(PathOf(entry), target);
  }

 private:
  std::string PathOf(const ZipReader::Entry& entry) const {
    return CombinePath(path_, std::to_string(entry.index));
  }

  std::string path_;
};

}  // namespace

void ExtractPatch(const std::string& archivePath, const std::string& folder,
                  const std::string& scratchFolder) {
  if (!FileExists(archivePath)) throw ArchiveError("{}: the archive is missing", archivePath);
  const ZipReader archive(archivePath);
  const Contents contents = CheckEntries(archive);
  CheckVersionFile(archive, contents);

  const StagingFolder staging(CombinePath(scratchFolder, ".staging"));
  for (const auto& [path, entry] : contents.files) staging.Unpack(archive, *entry);
  FlushToDisk(scratchFolder);

  for (const std::string& path : contents.folders) CreateFolder(CombinePath(folder, path));
  for (const auto& [path, entry] : contents.files) {
    if (path != kVersionFile) staging.PutInPlace(*entry, CombinePath(folder, path));
  }
  FlushToDisk(folder);

  if (const auto version = contents.files.find(kVersionFile); version != contents.files.end()) {
    staging.PutInPlace(*version->second, CombinePath(folder, kVersionFile));
    FlushToDisk(folder);
  }
}
