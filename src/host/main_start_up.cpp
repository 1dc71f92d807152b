// The start-up road of Main, from the permission prompt to the point where the assembly is loaded.

#include "framework/data_manager.h"
#include "framework/resources/res_kinds.h"
#include "host/main.h"
#include "host/screens/first_loading.h"
#include "host/screens/hot_load.h"
#include "host/screens/pop_ups.h"
#include "host/update/download_plan.h"
#include "host/update/hot_load_manager.h"
#include "platform/base/application.h"
#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/net/web_request.h"
#include "platform/scene/scene.h"
#include "platform/system/java_bridge.h"

using namespace engine;
using namespace DefaultNamespace;
using namespace QuillFramework;

namespace {

constexpr double kStartUpTimeout = 5;
constexpr double kPatchListRetrySeconds = 3;

// A reply that does not parse or fit counts as a failed request: `reply.error` then says why.
template <class Parse>
auto ReadReply(WebReply& reply, std::string_view logPrefix, Parse parse)
    -> std::optional<decltype(parse(reply.body))> {
  if (!reply.ok()) return std::nullopt;
  Log("{}{}", logPrefix, reply.body);
  try {
    return parse(reply.body);
  } catch (const Error& error) {
    reply.error = error.what();
    return std::nullopt;
  }
}

PrepareVo ParsePrepareReply(std::string_view text) {
  return FromJson<PrepareVo>(Json::Parse(text));
}

}  // namespace

void Main::PrepareGameJudge(const std::string&) {
  if (copyStage_ == CopyStage::Running) {
    Log(CopyAwaitsRetry() ? "资源复制未完成，正等玩家重试，忽略这次 PrepareGameJudge"
                          : "资源复制进行中，忽略这次 PrepareGameJudge");
    return;
  }
  Log("进入游戏流程1");
  TevuMainDianLogic(kStartUpBegun);
  if (DataManager::UseLocalRes || copyStage_ == CopyStage::Done) {
    EnterPrepareUI();
  } else {
    StartCopy();
  }
}

void Main::StartCopy() {
  FirstLoading& copy = FirstLoadGo->RequireComponent<FirstLoading>();
  copyStage_ = CopyStage::Running;
  StartTask(copy.CopyJudge());
}

void Main::EnterPrepareUI() {
  Log("进入游戏流程2");
  copyStage_ = CopyStage::Done;
  try {
    if (!PrepareGo) PrepareGo = CreateScreen("mainProject/prepareUI");
  } catch (const Error& error) {
    if (DataManager::UseLocalRes) throw;
    LogError("启动界面加载失败：{}", error.what());
    return RepairResources();
  }
  DestroyGO(FirstLoadGo.get());
  StartTask(PrepareGame());
}

// Without its start screen the game could never patch itself again, so it goes back to the packed
// resources. If those fail too, the player decides whether to go on trying.
void Main::RepairResources() {
  static bool triedInThisProcess = false;
  ResLoadClear();
  AssetBundleRes::ForgetManifest();
  Guarded(FirstLoading::ForgetCopy);
  if (!FirstLoadGo) return;
  if (!std::exchange(triedInThisProcess, true)) return StartCopy();
  copyStage_ = CopyStage::Running;
  FirstLoadGo->RequireComponent<FirstLoading>().OfferRetry();
}

FrameTask Main::PrepareGame() {
  Log("进入游戏流程3");
  const std::string url = DataManager::PrepareUrl();
  WebReply reply = co_await WebGet(url, kStartUpTimeout);
  const std::optional<PrepareVo> answer = ReadReply(reply, "", ParsePrepareReply);
  if (!answer) {
    Log(DataManager::ServerFailure("The prepare request", url, reply.error));
    ConfirmOrQuit("网络异常，是否重新连接", [this] { StartTask(PrepareGame()); });
  } else if (answer->code != 0) {
    ShowRefusal(answer->desc);
  } else {
    StartTask(LoadHotFixAssembly());
  }
}

FrameTask Main::LoadHotFixAssembly() {
  Log("进入游戏流程4");
  CreateDomain();
  HotLoadManager::Instance().ReadLocalVersion();
  if (DataManager::UseLocalRes) {
    LoadDevelopmentAssembly();
  } else {
    co_await HotJudge();
  }
}

// A login can start the road at any moment, even before the copy, which would then write old files
// over a patch. Nothing is lost by giving way: a patch check follows both the copy and the restart.
// The log says so, since the player sees nothing of it.
bool Main::GivesWayToResourceWork() const {
  const char* line = ResourceWorkUnderWay();
  if (line) Log(line);
  return line != nullptr;
}

// The resource work under way, as the log tells it; null when there is none.
const char* Main::ResourceWorkUnderWay() const {
  switch (patchStage_) {
    case PatchStage::AskingForMobileData:
      return "正等玩家决定是否用移动数据下载补丁，尚未下载，这次补丁检查到此为止";
    case PatchStage::ScreenUp:
      return "补丁已交给更新界面（下载、解压、重启），这次补丁检查到此为止，更新结束后会再检查";
    case PatchStage::ScreenBroken:
      return "更新界面无法加载，正等玩家决定是否重启修复，这次补丁检查到此为止";
    case PatchStage::RetryOffered:
      return "补丁解压失败，正等玩家决定是否重试，这次补丁检查到此为止";
    case PatchStage::None:
      break;
  }
  switch (copyStage_) {
    case CopyStage::NotBegun:
      return "资源复制尚未开始，这次补丁检查到此为止，复制后会再检查";
    case CopyStage::Running:
      return CopyAwaitsRetry()
                 ? "资源复制未完成，正等玩家重试，这次补丁检查到此为止，复制成功后会再检查"
                 : "资源复制进行中，这次补丁检查到此为止，复制后会再检查";
    case CopyStage::Done:
      break;
  }
  return nullptr;
}

bool Main::CopyAwaitsRetry() const {
  return FirstLoadGo && FirstLoadGo->RequireComponent<FirstLoading>().OffersRetry();
}

FrameTask Main::HotJudge() {
  HotLoadManager& state = HotLoadManager::Instance();
  std::optional<PatchFile> list;
  while (!list) {
    if (GivesWayToResourceWork()) co_return;
    Log("进入游戏流程5");
    state.ReadLocalVersion();
    const std::string url = HotLoadManager::GetPatchesUrl(state.LocalVersion->version);
    Log("热更请求地址：{}", url);
    WebReply reply = co_await WebGet(url, kStartUpTimeout);
    // Another run of the road may have got there first.
    if (GivesWayToResourceWork()) co_return;
    list = ReadReply(reply, "热更应答：", PatchFile::Parse);
    if (!list) {
      Log(DataManager::ServerFailure("The patch list request", url, reply.error));
      co_await ShowPatchListFailure(reply.error);
    }
  }

  state.urlPatchFile = *list;
  if (list->code != 0) {
    ShowRefusal(list->desc);
  } else if (!list->data.empty()) {
    EnterDownload();
  } else {
    Guarded([&] { HotLoad::DeletePatchFile(state.TempPath); });
    LoadHotDll();
  }
}

FrameTask Main::ShowPatchListFailure(std::string error) {
  // The retry must go on even if the pop-up is what needs patching.
  Handle<SceneObject> popUp;
  Guarded(
      [&] { popUp = ShowMiniTipPop("Error:" + error + "\n重新请求中...\n", TipPopUp::kNoButton); });
  co_await Seconds(kPatchListRetrySeconds);
  DestroyGO(popUp.get());
}

void Main::ShowRefusal(const std::string& reason) {
  ShowTipPop(reason, TipPopUp::kConfirmOnly, Application::Quit);
}

void Main::EnterDownload() {
  if (Application::reachability == Reachability::LocalArea) return CreatHotUI();

  LogError("当前非WiFi");
  const HotLoadManager& state = HotLoadManager::Instance();
  const std::uint64_t missing = DownloadPlan(state.urlPatchFile.data, state.TempPath).missingBytes;
  if (missing == 0) return CreatHotUI();
  patchStage_ = PatchStage::AskingForMobileData;
  ConfirmOrQuit(fmt::format("当前处于非WIFI网络中，将要下载的资源大小为{:.2f}MB，是否下载更新?",
                            Megabytes(missing)),
                [this] { CreatHotUI(); });
}

void Main::CreatHotUI() {
  patchStage_ = PatchStage::ScreenUp;
  try {
    CreateScreen("mainProject/HotLoadUI").RequireComponent<HotLoad>().LoadStart();
  } catch (const Error& error) {
    patchStage_ = PatchStage::ScreenBroken;
    // An interrupted patch can leave this screen half old and half new, and only this screen could
    // finish the patch. The next start goes back to the packed one.
    LogError("更新界面加载失败：{}", error.what());
    Guarded(FirstLoading::ForgetCopy);
    ConfirmOrQuit("游戏资源已损坏，是否重启修复", [this] { OnReStart(); });
  }
}

void Main::OfferPatchRetry(const std::string& question, Handle<SceneObject> screen) {
  patchStage_ = PatchStage::RetryOffered;
  ConfirmOrQuit(question, [this, screen] {
    DestroyGO(screen.get());
    CheckPatchesAgain();
  });
}

void Main::CheckPatchesAgain() {
  patchStage_ = PatchStage::None;
  HotLoadManager::Instance().CurIdex = 0;
  StartTask(HotJudge());
}

void Main::OnReStart() {
  if (Application::IsEditor()) return Scene::Load("SampleScene");

  constexpr std::int32_t kNewTaskAndClearTask = 0x10008000;
  JavaSide& java = JavaBridge::side();
  const auto activity =
      AsJavaObject(java.FindClass(JavaBridge::kPlayerClass)->Field("currentActivity"));
  const auto packages = AsJavaObject(activity->Call("getPackageManager"));
  const JavaValue intent = packages->Call("getLaunchIntentForPackage", {Application::identifier});
  AsJavaObject(intent)->Call("setFlags", {kNewTaskAndClearTask});
  activity->Call("startActivity", {intent});
  activity->Call("finish");

  const auto process = java.FindClass("android.os.Process");
  process->Call("killProcess", {process->Call("myPid")});
  Log("重启成功");
}

void Main::TevuMainDianLogic(int action) {
  if (Application::IsAndroid()) StartTask(TevuMainDian(action));
}

FrameTask Main::TevuMainDian(int action) {
  const Json event = Json::Object({{"action", action},
                                   {"channel", DataManager::Channel},
                                   {"subChannel", DataManager::SubChannel},
                                   {"deviceId", DataManager::GetDeviceId()},
                                   {"distinctId", ToJson(DataManager::DistinctId)}});
  const std::string url = DataManager::TevuMaiDianUrl();
  const WebReply reply = co_await WebPost(url, "application/json", event.Dump());
  if (!reply.ok()) Log(DataManager::ServerFailure("The analytics event", url, reply.error));
}
