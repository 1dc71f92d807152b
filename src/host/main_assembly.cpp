// The end of Main's start-up road: the domain, the check and load of the game's assembly, and its
// entry call.

#include "framework/data_manager.h"
#include "framework/game_web_socket.h"
#include "framework/quill_tool.h"
#include "framework/settings.h"
#include "host/main.h"
#include "host/scripting/development_address.h"
#include "host/scripting/entry_call.h"
#include "host/update/hot_load_manager.h"
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/net/file_loader.h"

using namespace engine;
using namespace QuillFramework;

namespace {

constexpr int kDebuggingPort = 56000;

// Empty after an error.
Bytes ReadDevelopmentFile(std::string_view fileName) {
  const std::string address = DevelopmentAddress(fileName);
  try {
    return FileLoader().Read(address);
  } catch (const Error& error) {
    LogError("{}url:{}", error.what(), address);
    return {};
  }
}

void CheckDigest(const std::string& path, const std::optional<Config>& config) {
  if (!config) throw Error("{}: the root configuration could not be fetched", path);
  if (config->DllMd5.empty()) throw Error("{}: the root configuration has no digest", path);
  const std::string digest = QuillTool::GetLocalFileMD5(path);
  if (digest != ToLower(config->DllMd5)) {
    throw Error("{}: its digest is {}, not {}", path, digest, config->DllMd5);
  }
}

std::string LocalVersionText() {
  const auto& local = HotLoadManager::Instance().LocalVersion;
  if (!local) throw NullReferenceError("HotLoadManager.LocalVersion is null");
  return local->version;
}

std::string TextOrEmpty(const ScriptObject& text) { return text ? text.As<std::string>() : ""; }

GameWebSocket::Failure Explain(const std::exception& error) {
  const auto* thrown = dynamic_cast<const ScriptException*>(&error);
  if (thrown) return {thrown->message(), thrown->stack()};
  return {error.what()};
}

}  // namespace

void Main::CreateDomain() {
  appdomain = &ScriptDomain::Create();
  if (Settings::Current().remoteDebugging) appdomain->StartDebugService(kDebuggingPort);
}

void Main::LoadHotDll() {
  Log("进入游戏流程6");
  Log("资源加载完成，进入游戏！");
  StartTask(LoadCheckedAssembly());
}

FrameTask Main::LoadCheckedAssembly() {
  const ScriptDomain* domain = appdomain;
  co_await HotLoadManager::SetConfig();
  // A later run of the road has taken over, or has got here first.
  if (appdomain != domain || domain->loaded()) co_return;

  LoadAndStart([this] {
    const HotLoadManager& state = HotLoadManager::Instance();
    const std::string path = state.localPath + HotLoadManager::dllName;
    CheckDigest(path, state.config);
    dllMs = ReadBytes(path);
  });
}

void Main::LoadDevelopmentAssembly() {
  LoadAndStart([this] {
    dllMs = ReadDevelopmentFile(HotLoadManager::dllName);
    pdbMs.reset();
    if (DataManager::UsePdb) pdbMs = ReadDevelopmentFile(HotLoadManager::pdbName);
    if (Application::platform == PlatformKind::MacOsEditor) pdbMs.reset();
  });
}

void Main::LoadAndStart(FunctionRef<void()> readFiles) {
  try {
    readFiles();
    appdomain->LoadAssembly(dllMs, pdbMs ? ByteView(*pdbMs) : ByteView());
  } catch (const Error& error) {
    LogError("游戏程序加载失败：{}", error.what());
    // From the patch check on, so that a patch published meanwhile is found.
    ConfirmOrQuit("游戏程序加载失败，是否重试？", [this] { StartTask(LoadHotFixAssembly()); });
    return;
  }
  OnHotFixLoaded();
}

void Main::OnHotFixLoaded() {
  InitializeHotrun();
  Log("启动 HotFix_Main");
  CreateWebSocket();
  EntryCall(appdomain, "init", object());
  TevuMainDianLogic(kGameStarted);
  Log("启动 HotFix_Main 完成");
}

// An open connection outlives its place in `gameWebSocket`, and may outlive Main.
void Main::CreateWebSocket() {
  const Handle<Main> self = this;
  GameWebSocket::host = {
      .component = this,
      .resourceVersion = LocalVersionText,
      .userId = [self] { return EntryCall(self->appdomain, "GetUid").As<std::int64_t>(); },
      .token = [self] { return TextOrEmpty(EntryCall(self->appdomain, "GetToken")); },
      .explain = Explain};
  gameWebSocket = std::make_shared<GameWebSocket>();
  gameWebSocket->recMsgHandler = [self](const Bytes& message) { self->recMsgHandler(message); };
}

GameWebSocket& Main::Socket() const {
  if (!gameWebSocket) throw NullReferenceError("Main has no WebSocket client");
  return *gameWebSocket;
}

void Main::initWebSocket(std::string url, std::function<void()> connected,
                         std::function<void()> cut) {
  Socket().WebSocketInit(std::move(url), std::move(connected), std::move(cut));
}

void Main::sendMsg(Bytes bytes) { StartTask(Socket().sendMsgToServe(std::move(bytes))); }

void Main::recMsgHandler(ByteView bytes) { EntryCall(appdomain, "recMsgHandler", bytes); }
