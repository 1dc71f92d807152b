/*
 * Downloads the packages of the patch list one after another, extracts them all and restarts the
 * game. LoadStart settles which package is next, and BreakpointResume works on it in rounds: a
 * HEAD for the length, a GET through Fetch, then a verdict from Judge to ask again, start over,
 * finish or give up for now. FinishPackage leads back to LoadStart or, after the last package, on
 * to UnZip. Position and byte counts are kept in the shared HotLoadManager, where CurIdex counts
 * from 1 and 0 means not begun. OnUpdate is the watchdog that starts a stalled package again.
 */
#include "host/screens/hot_load.h"

#include <algorithm>
#include <utility>

#include "framework/data_manager.h"
#include "framework/quill_tool.h"
#include "framework/resources/res_kinds.h"
#include "host/main.h"
#include "host/screens/screen_fit.h"
#include "host/update/contained_path.h"
#include "host/update/download_plan.h"
#include "host/update/hot_load_manager.h"
#include "host/update/patch_archive.h"
#include "platform/base/describe.h"
#include "platform/base/zip_archive.h"
#include "platform/scene/clock.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

using namespace engine;
using namespace QuillFramework;

namespace DefaultNamespace {
namespace {

// The two waits are in seconds, while the third number is in frames: an armed watchdog looks at
// the clock on every tenth frame only.
constexpr int kWaitAfterSend = 30;
constexpr int kWaitAfterWatchdog = 10;
constexpr int kWatchdogFrames = 10;
constexpr double kPauseBeforeExtraction = 3;

// One refusal may be down to a stale file. After two, the server is taken to be unable to resume,
// and cutting its replies would start the package over for ever.
constexpr int kMostRefusedResumes = 2;

HotLoadManager& State() { return HotLoadManager::Instance(); }

const PatchFile::PatchData& CurrentPackage() {
  // Package 1 is at index 0. While CurIdex is still 0, `at` throws instead of reading outside the
  // list, so LoadStart has to set it first.
  return State().urlPatchFile.data.at(State().CurIdex - 1);
}

// Nothing is put between the two parts, so the separator has to come with one of them.
std::string PathOf(const PatchFile::PatchData& package) { return State().TempPath + package.file; }

std::int64_t UnixSeconds() { return static_cast<std::int64_t>(Clock::unixTime()); }

std::string LengthText(std::optional<std::uint64_t> length) {
  return length ? std::to_string(*length) : "未知";
}

// Whether the archive's directory can be read, as a whole archive's can and the start of one's
// cannot.
bool ReadsAsArchive(const std::string& path) {
  try {
    const ZipReader archive(path);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

ENGINE_DESCRIBE(HotLoad) { ENGINE_FIELDS(progressBar, tipLabel1, tipLabel2); }

void HotLoad::OnCreate() {
  progressBar->SetFillAmount(0);
  tipLabel1->SetText({});
  tipLabel2->SetText({});
  // With both centred, this brings the bottom edges together: a panel 1000 high on a screen 1200
  // high moves by -100, which puts its lower edge at -600, the same as the screen's.
  const float onBottomEdge = (object().RequireComponent<Panel>().height() - ScreenHeight()) / 2;
  transform().SetLocalPosition({transform().localPosition().x, onBottomEdge, 0});
}

void HotLoad::LoadStart() {
  HotLoadManager& state = State();
  const DownloadPlan plan(state.urlPatchFile.data, state.TempPath);
  state.Count = static_cast<int>(state.urlPatchFile.data.size());
  state.Size = plan.totalBytes;
  progressBar->SetFillAmount(0);
  // Only the first call for a list takes its place from the plan. FinishPackage comes back with
  // CurIdex already moved on and CurSize already grown, and these must not be overwritten.
  if (state.CurIdex == 0) {
    state.CurIdex = plan.resumeNumber;
    state.CurSize = plan.bytesBeforeResume;
  }

  // True for every later package as well, since CurIdex is past 0 by then. The routine then goes
  // on from whatever the package's file already holds.
  const bool isBreakpoint = state.CurIdex != 0;
  if (isBreakpoint) {
    Log("从第{}个开始,断点", state.CurIdex);
  } else {
    state.CurIdex = 1;
    // The plan found nothing to resume. A leftover file with a package's name would be taken by
    // Fetch for that package's beginning.
    Guarded([&] { DeletePatchFile(state.TempPath); });
    Log("从第1个开始");
  }
  DownLoadZip(isBreakpoint);
}

void HotLoad::DownLoadZip(bool isBreakpoint) {
  if (State().urlPatchFile.data.empty()) return;
  _downLoadTime = Clock::realTime();
  // What was learned about the length of the last package must not be applied to this one. A
  // restart by the watchdog does not pass through here, so it keeps both end_ and the start time.
  end_.reset();
  try {
    StartRoutine(/*isTimeout=*/false, isBreakpoint);
  } catch (const std::exception& error) {
    LogError("*****:{}", error.what());
  }
}

void HotLoad::StartRoutine(bool isTimeout, bool isBreakpoint) {
  const PatchFile::PatchData& package = CurrentPackage();
  routine_ = StartTask(BreakpointResume(package.url, PathOf(package), isTimeout, isBreakpoint));
}

// Wherever this ends without finishing the package, the watchdog is armed and starts it again.
FrameTask HotLoad::BreakpointResume(std::string loadPath, std::string savePath, bool isTimeout,
                                    bool isBreakpoint) {
  // Before the next HEAD, while they fail: none after the first failure, then twice the last,
  // from 1 s up to the watchdog's own wait, so that a failing server is not asked every frame.
  double pause = -1;
  int refusals = 0;  // Of a resume, in this routine.
  // Both flags hold for the first round only. StartDownSize is thus measured once, before this
  // routine fetches anything, and only the first HEAD after a timeout may end the routine by
  // failing.
  for (;; isTimeout = isBreakpoint = false) {
    const WebReply head = co_await WebHead(loadPath);
    const std::optional<std::uint64_t> headLength = head.ok() ? head.contentLength() : std::nullopt;
    if (!headLength) {
      LogError("Zip--BreakpointResume:获取不到资源文件:{}",
               head.ok() ? "no Content-Length" : head.error);
      // OnUpdate armed the watchdog before it started this routine, so ending here is enough to be
      // started again.
      if (isTimeout) co_return;
      if (!head.ok()) {
        // Failures in a row wait 0, 1, 2, 4, 8 and then 10 seconds each.
        pause = pause < 0 ? 0 : std::clamp(pause * 2, 1.0, double{kWaitAfterWatchdog});
        if (pause > 0) {
          Log("Zip--BreakpointResume:{}秒后再获取资源文件", pause);
          co_await Seconds(pause);
        }
        continue;
      }
      // The server did answer, only without a length, so the next attempt is left to the watchdog
      // instead of asking again at once.
      ArmWatchdog(kWaitAfterSend);
      co_return;
    }
    pause = -1;
    Log("Zip--BreakpointResume:地址：{}，获取大小{}", loadPath, *headLength);

    const std::uint64_t fileLength = BytesOnDisk(savePath);
    if (isBreakpoint) State().StartDownSize = fileLength;
    ShowPackage(fileLength);
    Log(tipLabel1->text());
    const std::optional<std::uint64_t> length = LengthOfPackage(end_, *headLength, fileLength);
    Log("当前{}目标{}下载0", fileLength, length.value_or(*headLength));

    // Stands if the file on disk is already whole, in which case no GET is sent.
    Next next = Next::Whole;
    if (!IsWholePackage(end_, *headLength, fileLength))
      next = co_await Fetch(loadPath, savePath, *headLength, refusals < kMostRefusedResumes);
    // After the second one, Fetch is told not to cut, and the package is asked for in a single
    // reply.
    if (next == Next::StartAgain) ++refusals;
    if (next == Next::Whole) co_await FinishPackage(savePath, BytesOnDisk(savePath));
    // A whole package has been finished above, and the routine for the next one may already have
    // been started, so nothing that touches the shared state should follow.
    if (next != Next::AskNow && next != Next::StartAgain) co_return;
  }
}

Task<Next> HotLoad::Fetch(std::string loadPath, std::string savePath, std::uint64_t headLength,
                          bool cut) {
  ArmWatchdog(kWaitAfterSend);
  CreateFolder(State().TempPath);
  const std::uint64_t fileLength = BytesOnDisk(savePath);
  WebOptions options{.url = loadPath, .file = savePath, .resumeAt = fileLength};
  // With the limit, a package arrives in pieces: each GET resumes where the file ends, and AskNow
  // brings the next round.
  if (cut) options.byteLimit = kBytesPerRequest;

  // Kept in a member because OnUpdate renews the watchdog's time for as long as a request is
  // there. The reset below ends that.
  Request.emplace(std::move(options));
  while (!Request->done()) {
    const std::uint64_t present = Request->bytesKept() + Request->bytesReceived();
    const std::optional<std::uint64_t> stated = Request->resourceLength();
    ShowTransfer(present, stated ? stated : LengthOfPackage(end_, headLength, present));
    co_await NextFrame();
  }
  // Has to be read before the request is reset. If none of the old bytes were kept, they were
  // fetched again and must count in the report: with 40 MB on disk and a server that sends all 100
  // MB, StartDownSize drops from 40 to 0.
  const bool fromZero = Request->bytesKept() == 0;
  if (fromZero) State().StartDownSize = 0;
  const WebReply reply = Request->TakeReply();
  Request.reset();
  if (reply.result == WebResult::ProtocolError) {
    Log("{}result:{}---- ,无法下载远程文件", reply.error, NameOf(reply.result));
  } else if (!reply.ok()) {
    LogError("Zip--BreakpointResume:下载失败{}", reply.error);
  }

  // The sizes before and after the GET let Judge see whether the file grew. The archive is opened
  // only after a "range not satisfiable" status, when the server has nothing beyond the file's end
  // and the question is whether the file is complete.
  const GetFacts get{
      .before = fileLength,
      .after = BytesOnDisk(savePath),
      .headLength = headLength,
      .status = reply.status,
      .stated = reply.resourceLength(),
      .refused = reply.rangeRefused,
      .cut = reply.cut,
      .endedCleanly = reply.ok() && !reply.cut,
      .fromZero = fromZero,
      .readsAsArchive = reply.status == kRangeNotSatisfiable && ReadsAsArchive(savePath),
  };
  const Judgement judgement = Judge(get, end_);
  end_ = judgement.end;
  Tell(get, judgement);
  // With the file gone, the next GET begins at zero. Resuming from the refused position would only
  // repeat the refusal.
  if (judgement.next == Next::StartAgain) {
    RemovePath(savePath);
    State().StartDownSize = 0;
  }
  co_return judgement.next;
}

// Says where the package's length came from when it is not the HEAD's, and why a GET that ended
// by itself is not the end.
void HotLoad::Tell(const GetFacts& get, const Judgement& judgement) const {
  const std::optional<std::uint64_t> length =
      LengthOfPackage(judgement.end, get.headLength, get.after);
  // Logs an error only where the end that was found contradicts the HEAD: 900 bytes against 1000
  // is told, 1000 against 1000 is not.
  if (judgement.next == Next::Whole && judgement.end && *length != get.headLength) {
    switch (judgement.end->source) {
      case EndSource::Stated:
        LogError("Zip--BreakpointResume:下载的应答说包长{}字节，HEAD报的是{}字节", *length,
                 get.headLength);
        break;
      case EndSource::Refused:
        LogError("Zip--BreakpointResume:服务器说文件到{}字节为止，HEAD报的是{}字节", *length,
                 get.headLength);
        break;
      case EndSource::Repeated:
        LogError("Zip--BreakpointResume:服务器两次发来的整个文件都到{}字节为止，HEAD报的是{}字节",
                 *length, get.headLength);
        break;
      case EndSource::EndedHere:
        break;
    }
  } else if (judgement.next == Next::AskNow && get.endedCleanly) {
    Log("Zip--BreakpointResume:这次下载到{}字节为止，包长{}字节，接着下载", get.after,
        LengthText(length));
  } else if (judgement.next == Next::LeaveToWatchdog && get.endedCleanly) {
    LogError("Zip--BreakpointResume:下载结束时文件仍是{}字节，而包长{}字节", get.after,
             LengthText(length));
  }
}

FrameTask HotLoad::FinishPackage(std::string savePath, std::uint64_t totalLength) {
  HotLoadManager& state = State();
  state.CurSize += totalLength;
  // Zero disarms the watchdog, which could otherwise download the finished package again while the
  // report is being sent.
  _downTime = 0;
  const auto seconds = static_cast<float>(SecondsOnPackage());
  Log("Zip--BreakpointResume:下载成功{}", savePath);
  Log("Zip--BreakpointResume:下载耗时{}", seconds);
  // Adding a half rounds to the nearest second, 12.4 to 12 and 12.5 to 13. The report is awaited
  // before CurIdex and StartDownSize change, because it reads both.
  co_await Report(FloorToInt(seconds + 0.5F));

  state.StartDownSize = 0;
  if (state.CurIdex < state.Count) {
    ++state.CurIdex;
    Log("继续下载");
    LoadStart();
    co_return;
  }
  Log("最后一个，开始解压");
  progressBar->SetFillAmount(1);
  tipLabel1->SetText("资源解压中(此过程不消耗流量)");
  tipLabel2->SetText({});
  StartTask(UnZip(state.localPath));
}

FrameTask HotLoad::Report(int downloadTime) {
  const PatchFile::PatchData& package = CurrentPackage();
  // Only what was fetched this time is reported: a package of 100 MB with 40 MB already on disk at
  // the start counts as 60 MB.
  const auto fetched = static_cast<double>(BytesBeyond(package.size, State().StartDownSize));
  const std::string json =
      Json::Object({{"url", package.url}, {"size", fetched}, {"cost", downloadTime}}).Dump();
  const std::string url = HotLoadManager::GetReportUrl();
  const WebReply reply = co_await WebPost(url, "application/json", json);
  // A failed report is logged and nothing more, so it does not hold up the patch.
  if (!reply.ok()) Log(DataManager::ServerFailure("The download report", url, reply.error));
  LogError("上传热更结果--url:{},json:{}", url, json);
}

FrameTask HotLoad::UnZip(std::string targetDirectory) {
  co_await Seconds(kPauseBeforeExtraction);
  // The loaded resources are let go before their files are replaced.
  Main::instance->ResLoadClear();
  // The process goes on without a restart in the editor, and after a failed extraction.
  AssetBundleRes::ForgetManifest();
  const double begun = Clock::realTime();

  HotLoadManager& state = State();
  for (std::size_t index = 0; index < state.urlPatchFile.data.size(); ++index) {
    // On failure the remaining archives stay in the download folder, since they are deleted only
    // after the last extraction. A retry can then use them without a new download.
    if (!ExtractOrOfferRetry(PathOf(state.urlPatchFile.data[index]), targetDirectory)) co_return;
    co_await NextFrame();
    Log("第{}个解压完成", index + 1);
  }

  Log("Zip--解压耗时：{}", static_cast<float>(Clock::realTime() - begun));
  Guarded([&] { DeletePatchFile(state.TempPath); });
  // The editor restarts within this process, and may be given a shorter list then.
  state.CurIdex = 0;
  Log("开始重启游戏");
  co_await NextFrame();
  Main::instance->OnReStart();
}

bool HotLoad::ExtractOrOfferRetry(const std::string& zipFile, const std::string& targetDirectory) {
  const char* question = "资源解压失败，请检查存储空间，是否重试";
  try {
    ExtractPatch(zipFile, targetDirectory, State().TempPath);
    return true;
  } catch (const ArchiveError& error) {
    LogError("Zip--解压失败：{}", error.what());
    // A damaged archive has to go, or the retry would find it complete and fail on it again. After
    // other errors, such as a full disk, it is kept. The guard lets the question appear even if
    // the removal fails.
    Guarded([&] { RemovePath(zipFile); });
    question = "更新包已损坏，是否重新下载";
  } catch (const std::exception& error) {
    LogError("Zip--解压失败：{}", error.what());
  }
  Main::instance->OfferPatchRetry(question, Handle(object()));
  return false;
}

void HotLoad::OnUpdate() {
  // Renewed before the test, so that one long frame does not make a running transfer look dead.
  if (Request) _downTime = UnixSeconds();
  // A time of zero means disarmed, and frames are not counted then.
  if (_downTime <= 0 || ++_frameIndex < kWatchdogFrames) return;
  _frameIndex = 0;
  // The wait has to be exceeded: armed at second 100 with 30 to wait, it fires from 131 on. An
  // open request renews the time each frame, so it is only the stretches without one that can run
  // out.
  if (UnixSeconds() - _downTime <= _waitTime) return;

  // Armed before the new routine starts, because that routine ends without arming it if its first
  // HEAD fails.
  ArmWatchdog(kWaitAfterWatchdog);
  // The old routine has to stop first, or two of them could write to the same file.
  routine_.Stop();
  LogError("下载超时！！！！！！,重新下载{}:{}", State().CurIdex, PathOf(CurrentPackage()));
  StartRoutine(/*isTimeout=*/true, /*isBreakpoint=*/false);
}

void HotLoad::ArmWatchdog(int waitSeconds) {
  _waitTime = waitSeconds;
  _downTime = UnixSeconds();
}

void HotLoad::ShowPackage(std::uint64_t fileLength) {
  const HotLoadManager& state = State();
  // CurSize covers the finished packages and fileLength the current one: 30 MB done and 5 MB on
  // disk show as 35.
  tipLabel1->SetText(fmt::format("正在更新({}/{})  总进度:{:.2f}M/{:.2f}M", state.CurIdex,
                                 state.Count, Megabytes(state.CurSize + fileLength),
                                 Megabytes(state.Size)));
}

void HotLoad::ShowTransfer(std::uint64_t present, std::optional<std::uint64_t> totalLength) {
  const double seconds = SecondsOnPackage();
  const double speed = seconds > 0 ? Megabytes(present) / seconds : 0;
  // Until the package's length is known again, the bytes are all there is to show, and the bar
  // waits where it was.
  if (!totalLength) {
    tipLabel2->SetText(
        fmt::format("下载速度:{:.2f}MB/S  当前补丁已下载{:.2f}M", speed, Megabytes(present)));
    return;
  }
  // A stale file on disk may be longer than the package.
  const double share =
      *totalLength > 0
          ? std::min(1.0, static_cast<double>(present) / static_cast<double>(*totalLength))
          : 0;
  tipLabel2->SetText(
      fmt::format("下载速度:{:.2f}MB/S  当前补丁下载进度:{:.2f}%", speed, share * 100 + 0.01));
  progressBar->SetFillAmount(static_cast<float>(share));
}

// Measured from DownLoadZip, so pauses, failed requests and restarts by the watchdog are included.
double HotLoad::SecondsOnPackage() const { return Clock::realTime() - _downLoadTime; }

void HotLoad::DeletePatchFile(const std::string& path) {
  if (!FolderExists(path)) return;
  // Empties the folder but leaves the folder itself in place.
  for (const std::string& name : ListFolder(path)) RemovePath(CombinePath(path, name));
}

void HotLoad::SaveTempVersion() {
  QuillTool::WriteFile(ToJson(State().TempVersion).Dump(), State().TempVersionPath);
}

}  // namespace DefaultNamespace
