// Files and folders. Every failure is a FileError that names the path.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/error.h"
#include "platform/base/function_ref.h"

namespace engine {

class FileError : public SystemError {
 public:
  // `action` is an English verb phrase, such as "open" or "create the folder".
  FileError(const std::string& path, std::string_view action, int errorNumber);

  const std::string& path() const { return subject(); }
};

using ByteSink = FunctionRef<void(ByteView)>;

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::int64_t FileSize(const std::string& path);

// What the file system says of a file without reading it. Writing, replacing or removing the file
// gives it another stamp, unless it keeps its size and is written again within the resolution of
// the file system's clock. A path that names nothing, or cannot be looked at, has the empty stamp.
struct FileStamp {
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0, changed = 0;  // In nanoseconds since 1970.

  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& path);

// Creates the missing folders above it too.
void CreateFolder(const std::string& path);
// Throws the error that CreateFolder would meet now. Leaves no folder that was not there.
void CheckCreatable(const std::string& path);
// Removes a file, or a folder with all in it; what is not there is no error.
void RemovePath(const std::string& path);
// Within one file system. A file at `to` is replaced in one step.
void RenameFile(const std::string& from, const std::string& to);
// The names of a folder's entries, sorted.
std::vector<std::string> ListFolder(const std::string& path);
// The paths of all files below a folder, relative to it, sorted.
std::vector<std::string> ListFilesBelow(const std::string& path);

// What stands before and after the last "/".
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);

Bytes ReadBytes(const std::string& path);
// The file's bytes as they are; DecodeText deals with encodings.
std::string ReadText(const std::string& path);
// Hands the file to `sink` piece by piece.
void StreamFile(const std::string& path, ByteSink sink);

// A file's new content, written beside it and then renamed over it, so that a crash or a full disk
// leaves the old content. Without Commit, the half-written file is removed.
class FileReplacement {
 public:
  enum class Flush {
    Now,   // the content is on disk before the rename
    Later  // the caller writes many files and calls FlushToDisk once
  };

  // The half-written file lives in `scratchFolder`, which must be on the target's file system;
  // by default in the target's own folder.
  explicit FileReplacement(const std::string& path, const std::string& scratchFolder = {});
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  void Write(ByteView bytes);
  void Commit(Flush flush = Flush::Now);

 private:
  std::string path_;
  std::string scratchPath_;
  int descriptor_ = -1;
};

// Replace the file whole. Its folder must exist.
void WriteBytes(const std::string& path, ByteView bytes);
// Throws the error that WriteBytes would meet now for want of the folder, or of the right to write
// there. Changes nothing.
void CheckReplaceable(const std::string& path);
void WriteText(const std::string& path, std::string_view text);
void CopyFile(const std::string& from, const std::string& to);

// Returns when all that was written to the folder's file system is on disk.
void FlushToDisk(const std::string& folder);

}  // namespace engine
