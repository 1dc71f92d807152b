// Configuration, resources, the WebSocket client, the Android bridge and the file helpers.
#include "bindings/described_members.h"
#include "framework/android/android_utils.h"
#include "framework/data_manager.h"
#include "framework/game_web_socket.h"
#include "framework/quill_tool.h"
#include "framework/resources/res_loader.h"
#include "platform/script/binding.h"
#include "platform/script/routine.h"

using namespace engine;
using namespace QuillFramework;

namespace {

// The signature for scripts lists the name alone; the class that the game wants comes in as the
// ScriptType.
std::shared_ptr<Asset> Load(ResLoader& self, const ScriptType& type, const std::string& name) {
  // The class is resolved to a host type, with Asset as the required base, before the loader is
  // entered. If that throws, no load has begun.
  return self.Load(name, type.RequireHostType(Asset::StaticType()));
}

// Gives the table a function of exactly one parameter for ReadFile(filePath). The form with an
// encoding does not pass here but goes straight to ReadFileUTF8.
std::string ReadFile(const std::string& filePath) { return QuillTool::ReadFile(filePath); }

// The result is in hand when the call returns, so the caller waits for as long as the fetch takes.
// An empty optional means that there are no bytes, which differs from a file of zero length. The
// separate name lets the table pass this function without having to choose between overloads.
std::optional<Bytes> GetUrlFileNow(const std::string& url) { return QuillTool::GetUrlFile(url); }

// The form that gives back a FrameTask instead of the bytes, which go to the action. Both
// arguments are taken by value and moved on, so the wrapper holds no reference to a string of the
// caller's.
FrameTask GetUrlFile(std::string url, QuillTool::BytesAction action) {
  return QuillTool::GetUrlFile(std::move(url), std::move(action));
}

// The class goes by its name, since it need not be a bound one.
Json InvokeStatic(std::string_view className, std::string_view method,
                  const script::Slot& parameters) {
  // Find gives null for a name it does not know, so the check has to stay ahead of the dereference
  // in the call below. An unknown class therefore ends in an error that names it, before the
  // parameters are converted.
  const TypeInfo* type = TypeInfo::Find(className);
  if (!type) throw Error("the host has no class \"{}\"", className);
  // A script that leaves out the parameters passes null, which DescribedArguments turns into no
  // arguments.
  return QuillTool::InvokeNonPublicStaticMethod(*type, method, DescribedArguments(parameters));
}

}  // namespace

SCRIPT_BINDINGS(DataManager) {
  using Connect = DataManager::ConnectType;
  using Login = DataManager::LoginType;
  // The names that scripts use are written out beside the enumerators, so renaming an enumerator
  // in C++ leaves scripts alone, while changing a string here breaks each script that uses it. The
  // part before the dot puts the enum under the DataManager class bound below.
  api.Enum<Connect>("DataManager.ConnectType", {{"Develop", Connect::Develop},
                                                {"Release", Connect::Release},
                                                {"Review", Connect::Review},
                                                {"Intranet", Connect::Intranet},
                                                {"Product", Connect::Product}});
  // The strings are spelled just like the enumerators, odd ones included, and scripts depend on
  // that spelling.
  api.Enum<Login>("DataManager.LoginType", {{"Normal", Login::Normal},
                                            {"SDKVarn", Login::SDKVarn},
                                            {"KeloSDK", Login::KeloSDK},
                                            {"TruskSDK", Login::TruskSDK},
                                            {"OndraSDK", Login::OndraSDK}});

  // Two kinds of member stand here. A Field gives scripts the variable itself, to read and to
  // write. A StaticProperty is bound to a function with no setter beside it, so hallServer, for
  // example, is asked for again at each read and cannot be assigned. AnyThread comes first in the
  // chain and so covers all of them.
  api.StaticClass("DataManager")
      .AnyThread()
      .Field("roomId", &DataManager::roomId)
      .Field("streamId", &DataManager::streamId)
      .Field("cloudUserId", &DataManager::cloudUserId)
      .Field("cloudUserName", &DataManager::cloudUserName)
      .Field("cloudPhone", &DataManager::cloudPhone)
      .Field("cloudToken", &DataManager::cloudToken)
      .Field("cId", &DataManager::cId)
      .Field("TAMOUserId", &DataManager::TAMOUserId)
      .Field("TAMOUserName", &DataManager::TAMOUserName)
      .Field("TAMOState", &DataManager::TAMOState)
      .Field("TAMOPhone", &DataManager::TAMOPhone)
      .Field("DistinctId", &DataManager::DistinctId)
      .Field("TvPresetProperties", &DataManager::TvPresetProperties)
      .Static("GetDeviceId", DataManager::GetDeviceId)
      .Static("ResetLiveData", DataManager::ResetLiveData)
      .Field("Channel", &DataManager::Channel)
      .Field("SubChannel", &DataManager::SubChannel)
      .Field("CurConnectType", &DataManager::CurConnectType)
      .Field("CurLoginType", &DataManager::CurLoginType)
      .Field("UseLocalRes", &DataManager::UseLocalRes)
      .Field("UsePdb", &DataManager::UsePdb)
      .Field("IsSwitchAccount", &DataManager::IsSwitchAccount)
      .Field("IsAvloTest", &DataManager::IsAvloTest)
      .Field("PlayerType", &DataManager::PlayerType)
      .StaticProperty("protocolShort", DataManager::protocolShort)
      .StaticProperty("domainName", DataManager::domainName)
      .StaticProperty("tqtq", DataManager::tqtq)
      .StaticProperty("hallServer", DataManager::hallServer)
      .StaticProperty("ErrCollectUrl", DataManager::ErrCollectUrl)
      .StaticProperty("PatchesUrl", DataManager::PatchesUrl)
      .StaticProperty("PrepareUrl", DataManager::PrepareUrl)
      .StaticProperty("TevuMaiDianUrl", DataManager::TevuMaiDianUrl)
      .StaticProperty("HotPackageUrl", DataManager::HotPackageUrl)
      .StaticProperty("CdnPackageUrl", DataManager::CdnPackageUrl)
      .StaticProperty("ApkVersion", DataManager::ApkVersion);
}

SCRIPT_BINDINGS(WebSocket) {
  // The place of AnyThread in the chain matters: isConnect and netCutTime come after it and may be
  // used on any thread, while ws comes before it and may not. A new field has to go on the right
  // side. The class is also bound ahead of the Namespace call below, which keeps it out of
  // Tessary.Engine.
  api.Class<GameWebSocket>("GameWebSocket")
      .Field("ws", &GameWebSocket::ws)
      .AnyThread()
      .Field("isConnect", &GameWebSocket::isConnect)
      .Field("netCutTime", &GameWebSocket::netCutTime);

  api.Namespace("Tessary.Engine");
  api.Enum<WebSocketState>("WebSocketState");
  // No constructor is bound, so a script does not make a socket itself; it reaches one through the
  // ws field of GameWebSocket.
  api.Class<WebSocket>("WebSocket")
      .Property("state", &WebSocket::state)
      .Method("Dispose", &WebSocket::Dispose);
}

SCRIPT_BINDINGS(Framework) {
  api.Namespace("QuillFramework");

  // A script can make a loader of its own or ask for one by name through GetResLoader. Load goes
  // through the wrapper above, because the loader wants a host type after the name and a script
  // has only its own class to give.
  api.Class<ResLoader>("ResLoader")
      .Constructor()
      .Static("GetResLoader(name)", ResLoader::GetResLoader)
      .Method("Load(name)", Load)
      .Method("ReleaseAll", &ResLoader::ReleaseAll)
      .Field("UnloadAllLoadedObjects", &ResLoader::UnloadAllLoadedObjects)
      .Field("NeedDebugLog", &ResLoader::NeedDebugLog);

  // The strings are the names that scripts call, so an unusual spelling such as LogigTAMOSDK has
  // to stay as it is unless the scripts change with it. There is no AnyThread in this chain,
  // unlike in that of the file helpers below.
  api.StaticClass("AndroidUtils")
      .Static("LumoSendMsgToJava(msg)", AndroidUtils::LumoSendMsgToJava)
      .Static("LumoSendMsgToJavaAndReceiveMsg(msg)", AndroidUtils::LumoSendMsgToJavaAndReceiveMsg)
      .Static("LoginKeloSDK", AndroidUtils::LoginKeloSDK)
      .Static("LoginOutKeloSDK", AndroidUtils::LoginOutKeloSDK)
      .Static("OxReportRegister", AndroidUtils::OxReportRegister)
      .Static("UpdateUserInfo(json)", AndroidUtils::UpdateUserInfo)
      .Static("LogigTAMOSDK", AndroidUtils::LogigTAMOSDK)
      .Static("LogoutTAMOSDK", AndroidUtils::LogoutTAMOSDK)
      .Static("VerifyRealName", AndroidUtils::VerifyRealName)
      .Static("InitAllSDK", AndroidUtils::InitAllSDK)
      .Static("GetChannelType", AndroidUtils::GetChannelType)
      .Static("loginTevu(accountId)", AndroidUtils::loginTevu)
      .Static("GetCid", AndroidUtils::GetCid)
      .Static("ExitGame", AndroidUtils::ExitGame);

  // Scripts know this enum as TextEncoding, not by its C++ name. It serves the encoding argument
  // of the read functions below.
  api.Enum<Encoding>("TextEncoding", {{"Utf8", Encoding::Utf8},
                                      {"Utf16Le", Encoding::Utf16Le},
                                      {"Utf16Be", Encoding::Utf16Be},
                                      {"Utf32Le", Encoding::Utf32Le},
                                      {"Utf32Be", Encoding::Utf32Be}});
  // AnyThread splits the list: the calls by reflection and the downloads come before it, the
  // helpers for local files after it. The number of arguments picks the form of GetUrlFile: one
  // gives the bytes at once, two give a FrameTask. ReadFile with an encoding and ReadFileUTF8 are
  // the same host function under two names, so a change to that function shows in both.
  api.StaticClass("QuillTool")
      .Static("InvokeNonPublicStaticMethod(className, method, parameters = null)", InvokeStatic)
      .Static("GetUrlFile(url)", GetUrlFileNow)
      .Static("GetUrlFile(url, action)", GetUrlFile)
      .Static("DownLoadFile(url, fileName, endAction, loadingAction)", QuillTool::DownLoadFile)
      .AnyThread()
      .Static("ReadFile(filePath)", ReadFile)
      .Static("ReadFile(filePath, encoding)", QuillTool::ReadFileUTF8)
      .Static("ReadFileUTF8(filePath, encoding)", QuillTool::ReadFileUTF8)
      .Static("WriteFile(value, filePath)", QuillTool::WriteFile)
      .Static("GetLocalFileMD5(filename)", QuillTool::GetLocalFileMD5)
      .Static("CopyAllFile(sources, dest)", QuillTool::CopyAllFile);
}
