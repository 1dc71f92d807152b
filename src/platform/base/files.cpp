/*
 * Reads, writes, lists and removes files through POSIX calls and std::filesystem, and turns their
 * error numbers into FileError. Reading goes through StreamFile, which hands out pieces of one
 * buffer. New content goes through FileReplacement: its constructor opens a scratch file, Write
 * fills it, and Commit closes it and renames it over the target.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A zero byte would cut the path short and name another file.
const char* SystemPath(const std::string& path) {
  if (path.find('\0') != path.npos) throw FileError(path, "use the name", EINVAL);
  return path.c_str();
}

class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      : descriptor_(::open(SystemPath(path), O_RDONLY | O_CLOEXEC)) {
    // A constructor that throws skips the destructor, so close never sees the -1.
    if (descriptor_ < 0) throw FileError(path, "open", errno);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

void Check(const std::error_code& error, const std::string& path, std::string_view action) {
  if (error) throw FileError(path, action, error.value());
}

// A path that cannot be looked at gets a type that is neither file nor folder, so FileExists and
// FolderExists answer false instead of throwing. Links are followed.
fs::file_type TypeOf(const std::string& path) {
  std::error_code ignored;
  return path.find('\0') == path.npos ? fs::status(path, ignored).type() : fs::file_type::none;
}

// A rename asks only the folder for permission, and would replace a link instead of its target.
std::string WritableTarget(const std::string& path) {
  // A path that names no regular file goes back unchanged; FileReplacement then meets whatever
  // stands in the way.
  if (!FileExists(path)) return path;
  if (::access(path.c_str(), W_OK) != 0) throw FileError(path, "write", errno);
  std::error_code error;
  std::string target = fs::is_symlink(path, error) ? fs::canonical(path, error).string() : path;
  Check(error, path, "follow the link");
  return target;
}

template <class Container>
Container ReadWhole(const std::string& path) {
  Container content;
  StreamFile(path,
             [&](ByteView piece) { content.insert(content.end(), piece.begin(), piece.end()); });
  return content;
}

}  // namespace

// c_str() ends the path at its first zero byte. When SystemPath refuses such a path, the message
// and subject() hold only what precedes that byte.
FileError::FileError(const std::string& path, std::string_view action, int errorNumber)
    : SystemError(fmt::format("{}: cannot {}: {}", path.c_str(), action,
                              std::generic_category().message(errorNumber)),
                  path.c_str(), action, errorNumber) {}

bool FileExists(const std::string& path) { return TypeOf(path) == fs::file_type::regular; }
bool FolderExists(const std::string& path) { return TypeOf(path) == fs::file_type::directory; }

std::int64_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(SystemPath(path), error);
  Check(error, path, "read the size");
  return static_cast<std::int64_t>(size);
}

FileStamp StampOf(const std::string& path) {
  struct stat state {};
  if (path.find('\0') != path.npos || ::stat(path.c_str(), &state) != 0) return {};
  const auto nanoseconds = [](const timespec& time) {
    // The cast comes first so that the product is formed in 64 bits: 3 s and 5 ns give
    // 3'000'000'005, too much for a 32-bit int.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
  };
  return {.device = state.st_dev,
          .inode = state.st_ino,
          .size = state.st_size,
          .modified = nanoseconds(state.st_mtim),
          .changed = nanoseconds(state.st_ctim)};
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(SystemPath(path), error);
  Check(error, path, "create the folder");
}

// Finds out by really creating the folders, then removes those that were missing before.
void CheckCreatable(const std::string& path) {
  fs::path folder = fs::absolute(SystemPath(path)).lexically_normal();
  // "/a/b/" has an empty last name; its parent path is "/a/b", the folder meant.
  if (!folder.has_filename()) folder = folder.parent_path();
  std::error_code error;
  // The folders that it would make, the innermost first.
  std::vector<fs::path> missing;
  // Where only "/a" exists, "/a/b/c" collects "/a/b/c" and then "/a/b". The root is its own
  // parent, which ends the walk at the latest there.
  for (fs::path above = folder; !fs::exists(above, error) && above != above.parent_path();
       above = above.parent_path()) {
    missing.push_back(above);
  }
  // Only an empty folder goes, so nothing that another program put there meanwhile is lost.
  const auto removeMade = [&] {
    // The innermost goes first, since a folder must be empty to be removed. Failures are ignored,
    // so an error from CreateFolder stays the one reported.
    for (const fs::path& made : missing) fs::remove(made, error);
  };
  try {
    CreateFolder(path);
  } catch (...) {
    // CreateFolder may fail halfway, with some of the outer folders already made.
    removeMade();
    throw;
  }
  removeMade();
}

void RemovePath(const std::string& path) {
  std::error_code error;
  // A link is removed itself; what it points to stays.
  fs::remove_all(SystemPath(path), error);
  Check(error, path, "remove");
}

void RenameFile(const std::string& from, const std::string& to) {
  if (::rename(SystemPath(from), SystemPath(to)) != 0) throw FileError(to, "replace", errno);
}

std::vector<std::string> ListFolder(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(SystemPath(path), error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  // Tested after the loop, so a listing that breaks off halfway throws instead of returning a
  // part.
  Check(error, path, "list the folder");
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ListFilesBelow(const std::string& path) {
  std::vector<std::string> files;
  for (const std::string& name : ListFolder(path)) {
    const std::string entry = fmt::format("{}/{}", path, name);
    // Whatever is not a folder is listed as a file. An empty folder leaves no trace in the result.
    if (!FolderExists(entry)) {
      files.push_back(name);
      continue;
    }
    for (const std::string& file : ListFilesBelow(entry)) {
      files.push_back(fmt::format("{}/{}", name, file));
    }
  }
  // Sorted names do not give sorted paths: folder "a" comes before file "a.b", but "a/x" sorts
  // after "a.b", because "." precedes "/".
  std::sort(files.begin(), files.end());
  return files;
}

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return ".";
  // At least one character stays, so "/x" gives "/" and not an empty path; "a/b" gives "a".
  return std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string FileNameOf(std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  return std::string(path.substr(path.rfind('/') + 1));
}

Bytes ReadBytes(const std::string& path) { return ReadWhole<Bytes>(path); }
std::string ReadText(const std::string& path) { return ReadWhole<std::string>(path); }

void StreamFile(const std::string& path, ByteSink sink) {
  constexpr std::size_t kPiece = 64 * 1024;
  const OpenFile file(path);
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kPiece);
  // A count of 0 is the end of the file. A read interrupted by a signal gives -1 with EINTR; it
  // passes both tests below and is tried again.
  while (const ssize_t count = ::read(file.descriptor(), buffer.get(), kPiece)) {
    if (count < 0 && errno != EINTR) throw FileError(path, "read", errno);
    // The next read overwrites the buffer, so a sink must copy what it wants to keep.
    if (count > 0) sink(ByteView(buffer.get(), count));
  }
}

FileReplacement::FileReplacement(const std::string& path, const std::string& scratchFolder)
    : path_(SystemPath(path)) {
  // The process id keeps scratch names of different processes apart, the counter those within one
  // process; it is atomic because threads may write files at the same time.
  static std::atomic<unsigned> serial = 0;
  scratchPath_ =
      fmt::format("{}/.{}-{}.partial", scratchFolder.empty() ? FolderOf(path) : scratchFolder,
                  ::getpid(), serial++);
  struct stat old {};
  const bool exists = ::stat(path_.c_str(), &old) == 0;
  // The rename would put a plain file in the place of a device or a pipe.
  if (exists && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode)) {
    throw FileError(path_, "replace", ENOTSUP);
  }
  descriptor_ = ::open(SystemPath(scratchPath_), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor_ < 0) throw FileError(path_, "write", errno);
  // A new file gets 0666 less the umask. One that replaces a file takes over the old permission
  // bits, which fchmod sets regardless of the umask.
  if (exists) ::fchmod(descriptor_, old.st_mode & 0777);
}

// The members tell what is left to do: the descriptor is -1 once closed, and the scratch path is
// empty once renamed.
FileReplacement::~FileReplacement() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!scratchPath_.empty()) ::unlink(scratchPath_.c_str());
}

void FileReplacement::Write(ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) throw FileError(path_, "write", errno);
    // write may take only part: if 4 of 10 bytes went out, the loop goes on with the other 6.
    if (count > 0) bytes = bytes.subspan(count);
  }
}

// The order matters: the content must be on disk before the rename, or a crash could leave the
// target's name on incomplete content.
void FileReplacement::Commit(Flush flush) {
  if (flush == Flush::Now && ::fsync(descriptor_) != 0) throw FileError(path_, "write", errno);
  // The member becomes -1 before the result is known, so the destructor cannot close the same
  // number again after a failure.
  if (::close(std::exchange(descriptor_, -1)) != 0) throw FileError(path_, "write", errno);
  if (::rename(scratchPath_.c_str(), path_.c_str()) != 0) throw FileError(path_, "replace", errno);
  // From here on the content belongs to the target, and the destructor has nothing to unlink.
  scratchPath_.clear();
  // Syncing the folder puts the rename itself on disk, not just the content.
  if (flush == Flush::Now) ::fsync(OpenFile(FolderOf(path_)).descriptor());
}

void WriteBytes(const std::string& path, ByteView bytes) {
  FileReplacement file(WritableTarget(path));
  file.Write(bytes);
  file.Commit();
}

void CheckReplaceable(const std::string& path) {
  // FileReplacement lets a folder through until the rename, which the probe below does not reach,
  // so it is refused here.
  if (FolderExists(path)) throw FileError(path, "replace", EISDIR);
  // Never committed, it is removed as it goes.
  const FileReplacement probe(WritableTarget(path));
}

void WriteText(const std::string& path, std::string_view text) { WriteBytes(path, AsBytes(text)); }

void CopyFile(const std::string& from, const std::string& to) {
  FileReplacement file(to);
  // The target keeps its old content until Commit, so a read that fails midway leaves it as it
  // was.
  StreamFile(from, [&](ByteView piece) { file.Write(piece); });
  file.Commit();
}

void FlushToDisk(const std::string& folder) {
  const OpenFile open(folder);
  if (::syncfs(open.descriptor()) != 0) throw FileError(folder, "flush to disk", errno);
}

}  // namespace engine
