// Main's services, the object pool and the update state.
#include "framework/game_web_socket.h"
#include "host/common_object_pool.h"
#include "host/main.h"
#include "host/update/hot_load_manager.h"
#include "platform/gfx/material.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/renderer_feature.h"
#include "platform/script/binding.h"
#include "platform/script/routine.h"

using namespace engine;
using namespace QuillFramework;

namespace {

// Like Load in framework.cpp: the requested class is checked against Asset first, then passed
// after the path, the reverse of the order in which the script call delivers them.
std::shared_ptr<Asset> ObjectLoad(Main& self, const ScriptType& type, const std::string& path) {
  return self.ObjectLoad(path, type.RequireHostType(Asset::StaticType()));
}

// Game code sees the members of the one HotLoadManager as static ones.
template <auto kField>
auto GetState() {
  // The return type is plain auto, so the caller gets a copy, and changing that copy does not
  // touch the manager. Instance() is asked at each access and not once at binding time, so nothing
  // here holds on to the manager.
  return HotLoadManager::Instance().*kField;
}

// The parameter has the type that GetState returns for the same member, which is the member's type
// without reference or const. The pointer to the member is thus all that a binding has to give.
template <auto kField>
void SetState(decltype(GetState<kField>()) value) {
  HotLoadManager::Instance().*kField = std::move(value);
}

}  // namespace

SCRIPT_BINDINGS(Main) {
  // The last four entries follow AnyThread and may be used on any thread; the others may not, so
  // mind where a new one goes. "instance" and "Instance" differ in more than the capital: the
  // first is the variable itself, the second calls Main::Instance at each read.
  api.Class<Main, SceneComponent>("Main")
      .Field("rendererData", &Main::rendererData)
      .Field("baseCamera", &Main::baseCamera)
      .Field("combatCamera", &Main::combatCamera)
      .Field("uiCamera", &Main::uiCamera)
      .Field("ObjectPool", &Main::ObjectPool)
      .Field("GlobalVolume", &Main::GlobalVolume)
      .Field("GlobalVolumeBlur", &Main::GlobalVolumeBlur)
      .Field("GlobalVolumeCombat", &Main::GlobalVolumeCombat)
      .Field("CombatRoot", &Main::CombatRoot)
      .Field("matGray", &Main::matGray)
      .Field("onApplicationPause", &Main::onApplicationPause)
      .Method("ObjectLoad(path)", ObjectLoad)
      .Method("CreateGO(path, parent, position)", &Main::CreateGO)
      .Method("DestroyGO(go)", &Main::DestroyGO)
      .Method("DoCoroutine(routine)", &Main::DoCoroutine)
      .Method("ExitGame", &Main::ExitGame)
      .Method("CopyStringToZTB(text)", &Main::CopyStringToZTB)
      .Method("GetUIRootScale", &Main::GetUIRootScale)
      .Method("AddCamera(camera)", &Main::AddCamera)
      .Method("initWebSocket(url, connected, cut)", &Main::initWebSocket)
      .Method("sendMsg(bytes)", &Main::sendMsg)
      .Method("SetScreenEffectConfiguration(flag, name)", &Main::SetScreenEffectConfiguration)
      .Method("ShowTipPop(text, type, confirm = null, cancel = null)", &Main::ShowTipPop)
      .Method("ShowMiniTipPop(text, type, confirm = null, cancel = null)", &Main::ShowMiniTipPop)
      .Method("OpenDoor", &Main::OpenDoor)
      .Method("RemovePrepareGo", &Main::RemovePrepareGo)
      .AnyThread()
      .Field("instance", &Main::instance)
      .StaticProperty("Instance", Main::Instance)
      .Field("PlayerPos", &Main::PlayerPos)
      .Field("gameWebSocket", &Main::gameWebSocket);

  // Pools are told apart by key, and Remove needs the key as well as the object. ClearAllPool is
  // the one function here that takes no key.
  api.StaticClass("CommonObjectPool")
      .Static("CreatePool(key, parent, pos, num)", CommonObjectPool::CreatePool)
      .Static("Get(key, parent, pos, active)", CommonObjectPool::Get)
      .Static("Remove(key, obj)", CommonObjectPool::Remove)
      .Static("ClearPool(key)", CommonObjectPool::ClearPool)
      .Static("TimeClearPool(key)", CommonObjectPool::TimeClearPool)
      .Static("ClearAllPool", CommonObjectPool::ClearAllPool);
}

SCRIPT_BINDINGS(UpdateState) {
  using State = HotLoadManager;
  api.Namespace("QuillFramework");

  api.Record<VersionConfig>("VersionConfig").AnyThread().Field("version", &VersionConfig::version);

  // PngPath has a getter and no setter, so scripts can read but not assign it, while localPath and
  // LocalVersion go both ways. loadingPath and startBackPath are static members: GetState needs a
  // pointer to a member of an instance, which a static one does not give, so they are read by
  // lambdas.
  api.StaticClass("HotLoadManager")
      .AnyThread()
      .StaticProperty("localPath", GetState<&State::localPath>, SetState<&State::localPath>)
      .StaticProperty("PngPath", GetState<&State::PngPath>)
      .StaticProperty("LocalVersion", GetState<&State::LocalVersion>,
                      SetState<&State::LocalVersion>)
      .StaticProperty("loadingPath", [] { return State::loadingPath; })
      .StaticProperty("startBackPath", [] { return State::startBackPath; });
}
