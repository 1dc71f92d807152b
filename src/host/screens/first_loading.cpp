/*
 * Fills the writable resource folder from the files shipped with the application and then hands
 * over to Main::EnterPrepareUI. CopyJudge chooses the way by platform: Android streams the files
 * that the manifest lists, the Windows editor copies folder by folder. In both, a marker file
 * written last stands for a complete copy and lets later starts skip the work. Failures of single
 * files are gathered and thrown at the end, and CopyJudge turns what is thrown into the retry
 * message, from which Retry runs it again.
 */
#include "host/screens/first_loading.h"

#include "framework/data_manager.h"
#include "framework/quill_tool.h"
#include "host/main.h"
#include "host/screens/screen_fit.h"
#include "host/update/contained_path.h"
#include "host/update/hot_load_manager.h"
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_listener.h"
#include "platform/ui/sprite.h"

using namespace engine;
using namespace QuillFramework;

namespace DefaultNamespace {
namespace {

enum class Marker { Absent, ThisVersion, OtherVersion };

std::string MarkerIn(std::string_view folder) {
  return CombinePath(folder, HotLoadManager::copyEndName);
}

// The version is compared as text: a marker of 1.2 under application 1.3 gives OtherVersion. One
// that cannot be read or parsed is logged and gives OtherVersion too, so that it gets cleared,
// while one without the version entry counts as Absent.
Marker ReadMarker(const std::string& path) {
  if (!FileExists(path)) return Marker::Absent;
  try {
    const Json marker = Json::Parse(QuillTool::ReadFile(path));
    const Json* version = marker.Find("APKVersion");
    if (!version) return Marker::Absent;
    if (version->ToText() == DataManager::ApkVersion()) return Marker::ThisVersion;
  } catch (const Error& error) {
    LogError("{}: {}", path, error.what());
  }
  return Marker::OtherVersion;
}

// The path below the resource folder that a key of the manifest names.
std::optional<std::string> PathOfKey(std::string_view key) {
  // A key has to start with a slash, which is cut off: "/ui/a" names "ui/a", and "ui/a" is
  // refused. An empty path would name the folder itself, so it is refused as well.
  const auto path = key.starts_with('/') ? ContainedPath(key.substr(1)) : std::nullopt;
  return path == "" ? std::nullopt : path;
}

// Gives false if a file could not be copied. The marker is left to the caller.
bool CopyFolderButMarker(const std::string& sources, const std::string& dest) {
  bool complete = true;
  CreateFolder(dest);
  for (const std::string& name : ListFolder(sources)) {
    const std::string from = CombinePath(sources, name);
    // The try is inside the loop so that one bad file or subfolder does not keep the rest from
    // being copied.
    try {
      if (FolderExists(from)) {
        FirstLoading::CopyFile_WindowEditor(from, CombinePath(dest, name));
      } else if (name != HotLoadManager::copyEndName) {
        CopyFile(from, CombinePath(dest, name));
      }
    } catch (const Error& error) {
      LogError(error.what());
      complete = false;
    }
  }
  return complete;
}

}  // namespace

ENGINE_DESCRIBE(FirstLoading) {
  ENGINE_FIELDS(loading, progressBar, desLabel, BgTransform, failure, retryBtn, quitBtn);
}

void FirstLoading::OnCreate() {
  FitBackground(*BgTransform);
  PointerListener::Of(*retryBtn).onClick = [self = Handle(this)](SceneObject&) { self->Retry(); };
  PointerListener::Of(*quitBtn).onClick = [](SceneObject&) { Application::Quit(); };
  // ShowProgress brings it up after the first listed file, so a start that skips the copy never
  // shows it.
  loading->SetActive(false);
}

FrameTask FirstLoading::CopyJudge() {
  const HotLoadManager& state = HotLoadManager::Instance();
  const std::string sources = Application::ShippedFilesPath() + "/res";
  try {
    CreateFolder(state.TempPath);
    if (Application::platform == PlatformKind::WindowsEditor) {
      CopyFile_WindowEditor(sources, state.localPath);
    } else if (Application::IsAndroid()) {
      co_await CopyFile_Android(sources, state.localPath);
    }
  } catch (const Error& error) {
    LogError("资源复制失败：{}", error.what());
    OfferRetry();
    // Without this return the game would go on to the start screen with an incomplete copy.
    co_return;
  }
  // A skipped copy comes here as well. The call stands outside the try, so that an error from the
  // start screen is not taken for a failed copy.
  Main::instance->EnterPrepareUI();
}

void FirstLoading::OfferRetry() {
  loading->SetActive(false);
  failure->SetActive(true);
}

// The message's own active state is the only record of the offer. Main reads it through here to
// tell a waiting copy from a running one.
bool FirstLoading::OffersRetry() const { return failure->activeItself(); }

void FirstLoading::Retry() {
  // Hiding the message below makes a second press end here, so two copies cannot run at once.
  // Main's copy stage has stayed Running through the failure and needs no change.
  if (!failure->activeItself()) return;
  failure->SetActive(false);
  loader_ = FileLoader();
  Main::instance->StartTask(CopyJudge());
}

void FirstLoading::ForgetCopy() {
  // The version goes first: without a marker, nothing would delete it any more.
  const HotLoadManager& state = HotLoadManager::Instance();
  RemovePath(state.versionPath);
  RemovePath(MarkerIn(state.localPath));
}

FrameTask FirstLoading::CopyFile_Android(std::string sources, std::string dest) {
  const Marker marker = ReadMarker(MarkerIn(dest));
  // Returning here keeps the files that patches have changed since the copy.
  if (marker == Marker::ThisVersion) {
    LogError("CopyFile_Android:终止文件存在且与包里一致");
    co_return;
  }
  if (marker == Marker::OtherVersion) ForgetCopy();

  co_await CopyListedFiles(sources, dest);

  // The marker goes last: an interrupted copy leaves none, so the next start copies again.
  FlushToDisk(dest);
  Log("CopyFile_Android复制终止文件{}", MarkerIn(sources));
  const bool marked = co_await CopyFile_WWW(MarkerIn(sources), MarkerIn(dest));
  // CopyFile_WWW reports failure by its result, so it takes a throw to reach the handler in
  // CopyJudge.
  if (!marked) throw Error("the marker was not copied");
  Log("CopyFile_Android:复制终止文件结束");
}

FrameTask FirstLoading::CopyListedFiles(std::string sources, std::string dest) {
  const std::string manifestPath = CombinePath(dest, HotLoadManager::manifestName);
  const bool haveManifest =
      co_await CopyFile_WWW(CombinePath(sources, HotLoadManager::manifestName), manifestPath);
  if (!haveManifest) throw Error("the manifest was not copied");
  Log("CopyFile_Android清单目标路径:{}", manifestPath);
  // Read from the copy just made, since the packed files are reached through loader_ here and not
  // as ordinary files.
  const std::string text = QuillTool::ReadFile(manifestPath);
  const Manifest manifest =
      InPlace(manifestPath, [&] { return FromJson<Manifest>(Json::Parse(text)); });
  Log("CopyFile_Android清单文件:{}", text);

  std::size_t loadedFileCount = 0;
  std::size_t failedFileCount = 0;
  // The references stay valid across the awaits below, because the counters and the manifest live
  // in this coroutine's frame.
  const std::function<void()> count = [&] {
    ShowProgress(++loadedFileCount, manifest.Assets.size());
  };
  for (const auto& [key, packed] : manifest.Assets) {
    const std::optional<std::string> path = PathOfKey(key);
    // An invalid or absent entry is only logged. Counted as a failure, it would fail every retry
    // in the same way.
    if (!path || !loader_.Exists(CombinePath(sources, *path))) {
      LogError("CopyFile_Android跳过无效的清单项:{}", key);
    } else if (*path == HotLoadManager::copyEndName) {
      count();  // Listed or not, it has to wait until the end.
    } else {
      const bool copied =
          co_await CopyFile_WWW(CombinePath(sources, *path), CombinePath(dest, *path), count);
      if (!copied) ++failedFileCount;
    }
  }
  Log("CopyFile_Android文件数量{}", manifest.Assets.size());
  // Thrown before CopyFile_Android gets to the marker, so the next start copies again.
  if (failedFileCount > 0) throw Error("{} of the files were not copied", failedFileCount);
}

Task<bool> FirstLoading::CopyFile_WWW(std::string filePath, std::string destPath,
                                      std::function<void()> endAction) {
  co_await FrameBudget();
  try {
    CreateFolder(FolderOf(destPath));
    // What a kill leaves half-written in the download folder is cleared away later.
    FileReplacement file(destPath, HotLoadManager::Instance().TempPath);
    loader_.Stream(filePath, [&](ByteView piece) { file.Write(piece); });
    // The bytes may not be on disk yet. CopyFile_Android flushes the folder once, before the
    // marker that vouches for them is copied.
    file.Commit(FileReplacement::Flush::Later);
  } catch (const Error& error) {
    LogError(error.what());
    co_return false;
  }
  Log("复制成功:{}", destPath);
  if (endAction) endAction();
  co_return true;
}

// Runs only for a file of the manifest, so fileCount is at least 1. The percentage is rounded
// down: 199 of 200 shows 99%.
void FirstLoading::ShowProgress(std::size_t loadedFileCount, std::size_t fileCount) {
  loading->SetActive(true);
  progressBar->SetFillAmount(static_cast<float>(loadedFileCount) / static_cast<float>(fileCount));
  desLabel->SetText(fmt::format("资源加载中,此过程不消耗流量                       {}%",
                                loadedFileCount * 100 / fileCount));
}

void FirstLoading::CopyFile_WindowEditor(const std::string& sources, const std::string& dest) {
  // Here the marker's mere existence is enough, whatever version it names. Subfolders pass through
  // this function too, and those without a marker in the source simply get none.
  if (FileExists(MarkerIn(dest))) return LogError("CopyFile_Editor:终止文件存在");
  if (!CopyFolderButMarker(sources, dest)) throw Error("{} was not copied completely", sources);
  if (FileExists(MarkerIn(sources))) CopyFile(MarkerIn(sources), MarkerIn(dest));
}

}  // namespace DefaultNamespace
