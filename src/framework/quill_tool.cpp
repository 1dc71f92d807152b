/*
 * Reads, writes and copies files, fetches from the web, and calls static methods by name. The web
 * coroutines report a failed request through the log and their callback. A download goes to a
 * PartialDownload beside the target and takes the target's name only when it is complete, so a
 * failed request leaves no half-written file there.
 */
#include "framework/quill_tool.h"

#include <cstdio>
#include <filesystem>

#include "platform/base/digest.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/net/web_request.h"

using namespace engine;

namespace QuillFramework {
namespace {

constexpr double kGetTimeoutSeconds = 5000;
constexpr double kDownloadTimeoutSeconds = 2000;

bool LiesInside(const std::string& path, const std::string& folder) {
  namespace fs = std::filesystem;
  // The first part of the relative path decides: seen from /a/b, the path /a/b/c gives "c" and
  // lies inside, while /a/x gives "../x" and does not. The folder itself gives "." and counts as
  // inside.
  const fs::path relative = fs::relative(fs::absolute(path), fs::absolute(folder));
  return !relative.empty() && *relative.begin() != "..";
}

// Where a download goes until it is complete. Whatever is left there is removed.
class PartialDownload {
 public:
  // The serial keeps two downloads of one target apart: if the seventh of the run is for map.bin,
  // it writes to map.bin.7.partial. path_ is built from target_, so target_ has to stay declared
  // first.
  explicit PartialDownload(std::string target)
      : target_(std::move(target)), path_(fmt::format("{}.{}.partial", target_, ++serial_)) {}
  PartialDownload(const PartialDownload&) = delete;
  PartialDownload& operator=(const PartialDownload&) = delete;
  ~PartialDownload() { std::remove(path_.c_str()); }

  const std::string& path() const { return path_; }

  void ReplaceTarget() const {
    FlushToDisk(FolderOf(path_));
    RenameFile(path_, target_);
  }

 private:
  static inline int serial_ = 0;
  std::string target_;
  std::string path_;
};

}  // namespace

std::string QuillTool::ReadFile(const std::string& filePath, Encoding encoding) {
  return DecodeText(ReadBytes(filePath), encoding);
}

std::string QuillTool::ReadFile(const std::string& filePath) {
  return ReadFile(filePath, Encoding::Utf8);
}

std::string QuillTool::ReadFileUTF8(const std::string& filePath, Encoding encoding) {
  return ReadFile(filePath, encoding);
}

void QuillTool::WriteFile(std::string_view value, const std::string& filePath) {
  WriteText(filePath, value);
}

std::string QuillTool::GetLocalFileMD5(const std::string& filename) { return Md5OfFile(filename); }

void QuillTool::CopyAllFile(const std::string& sources, const std::string& dest) {
  Log(sources);
  Log(dest);
  // Each folder has its own guard, so an error in a subfolder ends that subfolder and the parent
  // goes on with its next entry.
  Guarded([&] {
    // Otherwise a copy of a to a/b would find b in a and go on into a/b/b without end.
    if (LiesInside(dest, sources)) throw Error("cannot copy {} into itself", sources);
    CreateFolder(dest);
    for (const std::string& name : ListFolder(sources)) {
      const std::string entry = sources + "/" + name;
      Log(entry);
      if (FolderExists(entry)) {
        CopyAllFile(entry, dest + "/" + name);
      } else {
        CopyFile(entry, dest + "/" + name);
        Log("拷贝{}", entry);
      }
    }
  });
}

FrameTask QuillTool::GetUrlFile(std::string url, BytesAction action) {
  const WebReply reply = co_await WebGet(url, kGetTimeoutSeconds);
  if (!reply.ok()) Log("{} ,无法获取的文件路径：{}", reply.error, url);
  if (action) action(reply.ok() ? std::optional(ToBytes(reply.body)) : std::nullopt, !reply.ok());
}

std::optional<Bytes> QuillTool::GetUrlFile(const std::string& url) {
  const WebReply reply = WebRequest({.url = url}).TakeReply();
  return reply.ok() ? std::optional(ToBytes(reply.body)) : std::nullopt;
}

FrameTask QuillTool::DownLoadFile(std::string url, std::string downloadFileName,
                                  std::function<void(bool)> endAction,
                                  std::function<void(float)> loadingAction) {
  // Declared before the request, so it is destroyed after it, also when the task is dropped
  // halfway.
  const PartialDownload partial(downloadFileName);
  WebRequest request(
      {.url = url, .timeoutSeconds = kDownloadTimeoutSeconds, .file = partial.path()});
  do {
    const float progress = request.progress();
    Log("下载进度：{}", progress);
    if (loadingAction) loadingAction(progress);
    co_await NextFrame();
  } while (!request.done());

  std::string error = request.TakeReply().error;
  // A failed rename becomes an ordinary error, so endAction still runs, with true.
  try {
    if (error.empty()) partial.ReplaceTarget();
  } catch (const FileError& failure) {
    error = failure.what();
  }
  if (!error.empty()) Log("{} ,无法下载远程文件路径：{}", error, url);
  if (endAction) endAction(!error.empty());
}

Json QuillTool::InvokeNonPublicStaticMethod(const TypeInfo& type, std::string_view method,
                                            std::span<const Json> parameters) {
  const MethodInfo* found = type.FindMethod(method);
  // Call gets no object, so a method that is not static counts as not found.
  if (found && found->isStatic) return found->Call(nullptr, parameters);
  LogError("{} not found method : {}", type.name(), method);
  return nullptr;
}

}  // namespace QuillFramework
